# The include root of the build: include/letrix/<folder> is each folder of
# headers, as installed, so that <letrix/core/object.h> means the same file
# inside the build as it does to a program built against the install.
# Included by the fuzz targets' project too, whose sources lie a level down.
get_filename_component(letrixSource ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
set(LETRIX_INCLUDE_ROOT ${PROJECT_BINARY_DIR}/include)
# Every folder of platform/ is one, so a new one needs no change here.
file(GLOB platformEntries LIST_DIRECTORIES true ${letrixSource}/platform/*)
set(LETRIX_HEADER_FOLDERS ${letrixSource}/component ${letrixSource}/designing)
foreach(entry IN LISTS platformEntries)
  if(IS_DIRECTORY ${entry})
    list(APPEND LETRIX_HEADER_FOLDERS ${entry})
  endif()
endforeach()
file(MAKE_DIRECTORY ${LETRIX_INCLUDE_ROOT}/letrix)
foreach(folder IN LISTS LETRIX_HEADER_FOLDERS)
  get_filename_component(name ${folder} NAME)
  file(CREATE_LINK ${folder} ${LETRIX_INCLUDE_ROOT}/letrix/${name} SYMBOLIC)
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in ${LETRIX_INCLUDE_ROOT}/letrix/version.h @ONLY)
