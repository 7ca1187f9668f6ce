# The Windows package: one ZIP whose folder a store copies beside its host. It holds the module and
# the stand-ins of the host's libraries, the demo host and tools, the Qt, SQLite and MinGW runtime
# they load, and in sdk/ what an integrator builds with (header, Delphi unit, import library and
# .def file).
foreach(item ${TKT_WINDOWS_RUNTIME})
  string(REPLACE "|" ";" parts "${item}")
  list(GET parts 0 file)
  list(GET parts 1 folder)
  install(FILES ${file} DESTINATION ${folder} COMPONENT ${TKT_COMPONENT_MODULE})
endforeach()
get_target_property(tkt_def tkt00740 TKT_DEF_FILE)
install(FILES ${tkt_def} DESTINATION ${TKT_INSTALL_INCLUDEDIR} COMPONENT ${TKT_COMPONENT_MODULE})

if(TKT_WINDOWS_32)
  set(tkt_windows_arch win32)
else()
  set(tkt_windows_arch win64)
endif()
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME tkt00740)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME tkt00740-${PROJECT_VERSION}-${tkt_windows_arch})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES OFF)
set(CPACK_COMPONENTS_ALL ${TKT_COMPONENT_MODULE} ${TKT_COMPONENT_DEMO})
include(CPack)
