# What `cmake --install` puts where: the three programs, the component
# library with its headers under include/letrix/<folder>/, the CMake package
# (Letrix::Model, Letrix::Window, Letrix::Letrix), a pkg-config file, and the
# desktop files. Included from the top list once every target exists.
include(GNUInstallDirs)
# Debian looks for a package's documents under its lower-case name.
set(LETRIX_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/letrix)
include(CMakePackageConfigHelpers)

# Folders whose headers are installed, each as include/letrix/<its name>/.
# Every folder of platform/ is one, so a new one needs no change here.
file(GLOB platformEntries LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/platform/*)
set(LETRIX_HEADER_FOLDERS ${PROJECT_SOURCE_DIR}/component)
foreach(entry IN LISTS platformEntries)
  if(IS_DIRECTORY ${entry})
    list(APPEND LETRIX_HEADER_FOLDERS ${entry})
  endif()
endforeach()
# Target, the name it is exported under, and its export set: the window
# layer's set needs Qt, the others do not.
set(LETRIX_EXPORTED_LIBRARIES
  letrix_platform Model LetrixModelTargets
  letrix_component Letrix LetrixModelTargets
  letrix_window Window LetrixWindowTargets)

set(LETRIX_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Letrix)
set(LETRIX_GENERATED_INCLUDE_DIR ${PROJECT_BINARY_DIR}/include)
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in ${LETRIX_GENERATED_INCLUDE_DIR}/letrix/version.h @ONLY)

# The headers include each other by folder ("core/object.h") and a user
# names them under the prefix (<letrix/component/Letrix.h>): both resolve.
# The build tree's own include folders are kept for the build only.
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
  list(APPEND dirs "$<BUILD_INTERFACE:${LETRIX_GENERATED_INCLUDE_DIR}>"
       "$<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>" "$<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/letrix>")
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${dirs}"
    EXPORT_NAME ${exportName}
    # Users may link the archives into shared libraries of their own.
    POSITION_INDEPENDENT_CODE ON)
  target_compile_features(${target} PUBLIC cxx_std_20)
endfunction()

set(exportSets "")
while(LETRIX_EXPORTED_LIBRARIES)
  list(POP_FRONT LETRIX_EXPORTED_LIBRARIES target exportName exportSet)
  letrix_make_exportable(${target} ${exportName})
  install(TARGETS ${target} EXPORT ${exportSet} ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  list(APPEND exportSets ${exportSet})
endwhile()
# A stripped install (cpack's, --strip) keeps the archives' symbols but not
# their debugging sections, as it does for the programs.
if(CMAKE_STRIP)
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    foreach(lib IN ITEMS $<TARGET_FILE_NAME:letrix_platform> $<TARGET_FILE_NAME:letrix_component> $<TARGET_FILE_NAME:letrix_window>)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/\${lib}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")
endif()
list(REMOVE_DUPLICATES exportSets)
foreach(exportSet IN LISTS exportSets)
  install(EXPORT ${exportSet} NAMESPACE Letrix:: DESTINATION ${LETRIX_CMAKE_DIR})
endforeach()

foreach(folder IN LISTS LETRIX_HEADER_FOLDERS)
  get_filename_component(name ${folder} NAME)
  install(DIRECTORY ${folder}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/letrix/${name} FILES_MATCHING PATTERN "*.h")
endforeach()
install(FILES ${LETRIX_GENERATED_INCLUDE_DIR}/letrix/version.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/letrix)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/LetrixConfig.cmake.in
  ${PROJECT_BINARY_DIR}/LetrixConfig.cmake INSTALL_DESTINATION ${LETRIX_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/LetrixConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/LetrixConfig.cmake ${PROJECT_BINARY_DIR}/LetrixConfigVersion.cmake
  ${CMAKE_CURRENT_LIST_DIR}/LetrixDependencies.cmake DESTINATION ${LETRIX_CMAKE_DIR})

# The pkg-config file finds its prefix from where it lies, so that the
# installed tree may be moved (or installed with --prefix).
file(RELATIVE_PATH LETRIX_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" LETRIX_PC_TO_PREFIX "${LETRIX_PC_TO_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/letrix.pc.in ${PROJECT_BINARY_DIR}/letrix.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/letrix.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(TARGETS letrix-demo letrix-designer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The tool is exported too (Letrix::letrix-design), so that a user's build
# can make its window descriptions with it.
install(TARGETS letrix-design EXPORT LetrixModelTargets RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The desktop: menu entries, the icon in the hicolor theme (MAINICON and
# its unsmoothed enlargements, made by demo/make_icon.py), the AppStream
# file, manual pages and the tool's bash completion.
set(LETRIX_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
install(FILES ${LETRIX_PACKAGING_DIR}/org.letrix.demo.desktop ${LETRIX_PACKAGING_DIR}/org.letrix.designer.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${LETRIX_PACKAGING_DIR}/org.letrix.demo.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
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

# The licence files, and the copyright and changelog where Debian wants them.
set(changelog ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog} COMMAND gzip -9n -c ${LETRIX_PACKAGING_DIR}/debian/changelog > ${changelog}
  DEPENDS ${LETRIX_PACKAGING_DIR}/debian/changelog)
add_custom_target(letrix_changelog ALL DEPENDS ${changelog})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/THIRD-PARTY.md ${LETRIX_PACKAGING_DIR}/debian/copyright
  ${changelog} DESTINATION ${LETRIX_DOC_DIR})
