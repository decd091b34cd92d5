# `cpack -G DEB` in a build configured with -DCMAKE_INSTALL_PREFIX=/usr:
# one package of everything that installs, its library dependencies found
# by dpkg-shlibdeps. scripts/check-deb builds it and tries it.
set(CPACK_PACKAGE_NAME letrix)
set(CPACK_PACKAGE_VENDOR "The Letrix developers")
set(CPACK_PACKAGE_CONTACT "Letrix developers <letrix@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "text pictures drawn in fonts that need not be installed")
set(CPACK_PACKAGE_DESCRIPTION
  "Letrix demonstrates a reusable picture component that shows a short text
in a chosen font over a background colour. The picture is rendered while a
window is designed and stored in the window's description, so the program
shows the text in its font even where that font is not installed.
This package holds the demo program, the authoring tool letrix-design, the
designer letrix-designer, and the component library (static, with headers,
a CMake package and a pkg-config file) for programs of one's own.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window font of the demo's description is drawn with Liberation Sans
# (the substitution table); without it the window is measured with another
# face and scaled to it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")
# What building against the installed library needs besides it.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cmake, pkg-config, g++, qt6-base-dev, libfreetype-dev, libfontconfig-dev, libpng-dev")
include(CPack)
