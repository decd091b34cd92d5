# The libraries the model is built on, found through pkg-config. The build
# and the installed package (LetrixConfig.cmake) both find them here, so
# that the targets the exported libraries name are the same. What is not
# found is listed in LETRIX_MISSING_MODULES; the includer decides how to fail.
find_package(PkgConfig QUIET)
set(LETRIX_MISSING_MODULES "")
foreach(module IN ITEMS FREETYPE=freetype2 FONTCONFIG=fontconfig LIBPNG=libpng)
  string(REPLACE "=" ";" module "${module}")
  list(GET module 0 prefix)
  list(GET module 1 name)
  if(TARGET PkgConfig::${prefix})
    continue()
  endif()
  if(PKG_CONFIG_FOUND)
    pkg_check_modules(${prefix} QUIET IMPORTED_TARGET ${name})
  endif()
  if(NOT TARGET PkgConfig::${prefix})
    list(APPEND LETRIX_MISSING_MODULES ${name})
  endif()
endforeach()
