# The API reference (Doxygen) of the installed headers: the target
# letrix_api_docs, part of the default build when LETRIX_API_DOCS is on.
# A warning of Doxygen's fails the target, so CI keeps the reference sound.
find_package(Doxygen REQUIRED)
set(LETRIX_API_DOCS_DIR ${PROJECT_BINARY_DIR}/api-docs)
set(LETRIX_API_DOCS_INPUT ${LETRIX_INCLUDE_ROOT}/letrix)
set(LETRIX_API_DOCS_FILTER "sed -E -f ${PROJECT_SOURCE_DIR}/docs/api/comments-as-docs.sed")
configure_file(${PROJECT_SOURCE_DIR}/docs/api/Doxyfile.in ${LETRIX_API_DOCS_DIR}/Doxyfile @ONLY)
file(GLOB_RECURSE apiHeaders CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/*.h
  ${PROJECT_SOURCE_DIR}/component/*.h ${PROJECT_SOURCE_DIR}/designing/*.h)
add_custom_command(OUTPUT ${LETRIX_API_DOCS_DIR}/html/index.html
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${LETRIX_API_DOCS_DIR}/html
  COMMAND Doxygen::doxygen ${LETRIX_API_DOCS_DIR}/Doxyfile
  DEPENDS ${apiHeaders} ${LETRIX_API_DOCS_DIR}/Doxyfile ${PROJECT_SOURCE_DIR}/docs/using-the-component.md
          ${PROJECT_SOURCE_DIR}/docs/api/comments-as-docs.sed
  COMMENT "Making the API reference with Doxygen"
  VERBATIM)
add_custom_target(letrix_api_docs ALL DEPENDS ${LETRIX_API_DOCS_DIR}/html/index.html)
install(DIRECTORY ${LETRIX_API_DOCS_DIR}/html DESTINATION ${LETRIX_DOC_DIR})
