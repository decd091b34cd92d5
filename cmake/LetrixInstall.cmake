# What `cmake --install` puts where: the three programs, the component
# library with its headers under include/letrix/<folder>/, the CMake package
# (Letrix::Model, Letrix::Letrix, Letrix::Designing, Letrix::Window), two
# pkg-config files (letrix-model without Qt, letrix with the window layer),
# the documentation and examples, and the desktop files. Included from the
# top list once every target exists.
include(GNUInstallDirs)
# Debian looks for a package's documents under its lower-case name; its
# build puts the reference and the examples in the documentation package.
set(LETRIX_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/letrix CACHE STRING
  "Where the documents, the API reference and the examples are installed, under the prefix")
include(CMakePackageConfigHelpers)

# Target, the name it is exported under, and its export set: the window
# layer's set needs Qt, the others do not.
set(LETRIX_EXPORTED_LIBRARIES
  letrix_platform Model LetrixModelTargets
  letrix_component Letrix LetrixModelTargets
  letrix_designing Designing LetrixModelTargets
  letrix_window Window LetrixWindowTargets)

set(LETRIX_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Letrix)

# The installed headers include each other as <letrix/...>, and a user
# names only include/ on the include path, so no header of theirs can take
# the place of ours. The build tree's own include folders stay for the
# build only.
function(letrix_make_exportable target exportName)
  get_target_property(buildDirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
  set(dirs "")
  foreach(dir IN LISTS buildDirs)
    if(dir MATCHES "^\\$<")
      list(APPEND dirs "${dir}")
    elseif(dir)
      list(APPEND dirs "$<BUILD_INTERFACE:${dir}>")
    endif()
  endforeach()
  list(APPEND dirs "$<BUILD_INTERFACE:${LETRIX_INCLUDE_ROOT}>" "$<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>")
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${dirs}"
    EXPORT_NAME ${exportName}
    # Users may link the archives into shared libraries of their own.
    POSITION_INDEPENDENT_CODE ON)
  target_include_directories(${target} PRIVATE ${LETRIX_INCLUDE_ROOT})
  target_compile_features(${target} PUBLIC cxx_std_20)
endfunction()

set(exportSets "")
set(archives "")
while(LETRIX_EXPORTED_LIBRARIES)
  list(POP_FRONT LETRIX_EXPORTED_LIBRARIES target exportName exportSet)
  letrix_make_exportable(${target} ${exportName})
  install(TARGETS ${target} EXPORT ${exportSet} ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  list(APPEND exportSets ${exportSet})
  list(APPEND archives $<TARGET_FILE_NAME:${target}>)
endwhile()
# A stripped install (--strip) keeps the archives' symbols but not their
# debugging sections, as it does for the programs.
if(CMAKE_STRIP)
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    foreach(lib IN ITEMS ${archives})
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/\${lib}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")
endif()
list(REMOVE_DUPLICATES exportSets)
foreach(exportSet IN LISTS exportSets)
  install(EXPORT ${exportSet} NAMESPACE Letrix:: DESTINATION ${LETRIX_CMAKE_DIR})
endforeach()

# From the folders themselves: the build's include root only links to them.
foreach(folder IN LISTS LETRIX_HEADER_FOLDERS)
  get_filename_component(name ${folder} NAME)
  install(DIRECTORY ${folder}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/letrix/${name} FILES_MATCHING PATTERN "*.h")
endforeach()
install(FILES ${LETRIX_INCLUDE_ROOT}/letrix/version.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/letrix)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/LetrixConfig.cmake.in
  ${PROJECT_BINARY_DIR}/LetrixConfig.cmake INSTALL_DESTINATION ${LETRIX_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/LetrixConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/LetrixConfig.cmake ${PROJECT_BINARY_DIR}/LetrixConfigVersion.cmake
  DESTINATION ${LETRIX_CMAKE_DIR})

# The pkg-config files are written when installing, with the prefix the
# install is made to (--prefix included), so their paths are plain
# absolute ones.
foreach(module IN ITEMS letrix-model letrix)
  install(CODE "
    set(PROJECT_VERSION ${PROJECT_VERSION})
    set(LETRIX_LIBDIR [[${CMAKE_INSTALL_LIBDIR}]])
    set(LETRIX_INCLUDEDIR [[${CMAKE_INSTALL_INCLUDEDIR}]])
    set(LETRIX_PC_IN [[${CMAKE_CURRENT_LIST_DIR}/${module}.pc.in]])
    set(LETRIX_PC_OUT [[${PROJECT_BINARY_DIR}/pkgconfig/${module}.pc]])
    include([[${CMAKE_CURRENT_LIST_DIR}/LetrixWritePkgConfig.cmake]])")
endforeach()

install(TARGETS letrix-demo letrix-designer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The tool is exported too (Letrix::letrix-design), so that a user's build
# can make its window descriptions with it.
install(TARGETS letrix-design EXPORT LetrixModelTargets RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Its verbs module, where the tool looks for it (verbs_module.h).
install(TARGETS letrix_design_module LIBRARY DESTINATION ${LETRIX_DESIGN_MODULE_INSTALL_DIR})

# The desktop: menu entries, the icon in the hicolor theme (MAINICON and
# its unsmoothed enlargements, made by demo/make_icon.py), the AppStream
# file, manual pages and the tool's bash completion.
set(LETRIX_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
install(FILES ${LETRIX_PACKAGING_DIR}/org.letrix.demo.desktop ${LETRIX_PACKAGING_DIR}/org.letrix.designer.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${LETRIX_PACKAGING_DIR}/org.letrix.demo.metainfo.xml ${LETRIX_PACKAGING_DIR}/org.letrix.designer.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The MIME types of window descriptions, which the designer's entry opens.
install(FILES ${LETRIX_PACKAGING_DIR}/org.letrix.window-description.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
foreach(size IN ITEMS 32 48 256)
  install(FILES ${PROJECT_SOURCE_DIR}/demo/icons/letrix-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME org.letrix.demo.png)
endforeach()
install(FILES ${LETRIX_PACKAGING_DIR}/completion/letrix-design
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

set(manPages "")
foreach(program IN ITEMS letrix-demo letrix-design letrix-designer)
  set(page ${PROJECT_BINARY_DIR}/man/${program}.1)
  configure_file(${LETRIX_PACKAGING_DIR}/man/${program}.1.in ${page} @ONLY)
  add_custom_command(OUTPUT ${page}.gz COMMAND gzip -9n -c ${page} > ${page}.gz DEPENDS ${page})
  list(APPEND manPages ${page}.gz)
endforeach()
add_custom_target(letrix_man_pages ALL DEPENDS ${manPages})
install(FILES ${manPages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The licence files, the release notes, the guide and the examples.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/THIRD-PARTY.md ${PROJECT_SOURCE_DIR}/CHANGELOG.md
  ${PROJECT_SOURCE_DIR}/docs/using-the-component.md DESTINATION ${LETRIX_DOC_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples DESTINATION ${LETRIX_DOC_DIR})
