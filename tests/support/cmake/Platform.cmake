# For test scripts (cmake -P) that run the build's programs: the platform's file names and the
# emulator a program runs under (see tests/CMakeLists.txt).
#
#   tkt_library_name(<variable> <base>)  libshared_services.so / shared_services.dll
#   tkt_copy_libraries(<from> <to>)      every library of the build's bin folder but the module,
#                                        with the Qt plugin folders a Windows program needs
#   TKT_RUN                              prefix of a command: the emulator, and on Windows the
#                                        build's bin folder as where DLLs and Qt plugins are found
string(REPLACE "|" ";" EMULATOR "${EMULATOR}")

function(tkt_library_name variable base)
  set(${variable} ${LIB_PREFIX}${base}${LIB_SUFFIX} PARENT_SCOPE)
endfunction()

function(tkt_copy_libraries from to)
  file(GLOB libraries ${from}/${LIB_PREFIX}*${LIB_SUFFIX}*)
  list(FILTER libraries EXCLUDE REGEX "/${LIB_PREFIX}tkt00740\\${LIB_SUFFIX}")
  file(COPY ${libraries} DESTINATION ${to})
endfunction()

set(TKT_RUN ${EMULATOR})
if(EXE_SUFFIX)
  # Qt's DLLs and plugins stay in the build's bin folder: a copied program finds them there. Wine
  # sees this machine's files on drive Z:.
  set(bin_seen ${BIN})
  if(EMULATOR)
    set(bin_seen Z:${BIN})
  endif()
  set(TKT_RUN ${CMAKE_COMMAND} -E env WINEPATH=${bin_seen} QT_PLUGIN_PATH=${bin_seen} ${EMULATOR})
endif()
