# Run when installing: writes LETRIX_PC_OUT from LETRIX_PC_IN with the
# install's own prefix, normalised, and installs it.
# (file(INSTALL) puts DESTDIR before the destination itself.)
cmake_path(SET prefix NORMALIZE "${CMAKE_INSTALL_PREFIX}")
foreach(kind IN ITEMS libdir includedir)
  string(TOUPPER ${kind} upper)
  cmake_path(ABSOLUTE_PATH LETRIX_${upper} BASE_DIRECTORY "${prefix}" NORMALIZE OUTPUT_VARIABLE ${kind})
  string(REGEX REPLACE "(.)/$" "\\1" ${kind} "${${kind}}")
endforeach()
string(REGEX REPLACE "(.)/$" "\\1" prefix "${prefix}")
configure_file(${LETRIX_PC_IN} ${LETRIX_PC_OUT} @ONLY)
file(INSTALL ${LETRIX_PC_OUT} DESTINATION "${libdir}/pkgconfig")
