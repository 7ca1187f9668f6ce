# Makes the ZIP package, unpacks it where a store would (C:\Program Files (x86)\Loja São João\),
# checks that it holds what a store and an integrator need, and plays the main path in its demo
# host on a demo store made there. Arguments: BUILD_DIR, CPACK, WORK, and the platform's (see
# tests/support/cmake/Platform.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/../support/cmake/Platform.cmake)

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CPACK} -G ZIP --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK}/out
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB zip ${WORK}/out/*.zip)
if(NOT rc EQUAL 0 OR NOT zip)
  message(FATAL_ERROR "cpack -G ZIP failed (${rc})\n${out}\n${err}")
endif()

set(store "${WORK}/Program Files (x86)/Loja São João")
file(MAKE_DIRECTORY "${store}")
file(ARCHIVE_EXTRACT INPUT ${zip} DESTINATION "${store}")
file(GLOB top LIST_DIRECTORIES true "${store}/tkt00740-*")
if(NOT IS_DIRECTORY "${top}")
  message(FATAL_ERROR "the package has no tkt00740-<version>-<arch> folder: ${zip}")
endif()

set(expected
  tkt00740.dll shared_services.dll Pkg_Aux00090.dll tkt_contracts.dll tkt_db.dll
  Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Sql.dll sqlite3.dll libstdc++-6.dll libwinpthread-1.dll
  platforms/qwindows.dll sqldrivers/qsqlite.dll sqldrivers/qsqlodbc.dll
  pos_host.exe make_demo.exe cdstool.exe
  sdk/tkt00740.h sdk/tkt00740.pas sdk/tkt00740.def sdk/libtkt00740.dll.a docs/docs/integration-guide.md)
foreach(file ${expected})
  if(NOT EXISTS "${top}/${file}")
    message(FATAL_ERROR "the package lacks ${file}")
  endif()
endforeach()

# Only the package's own folder: no build folder on the DLL search path.
set(run ${CMAKE_COMMAND} -E env --unset=WINEPATH --unset=QT_PLUGIN_PATH QT_QPA_PLATFORM=offscreen ${EMULATOR})
execute_process(COMMAND ${run} "${top}/make_demo.exe" "${top}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make_demo.exe failed in the unpacked folder (${rc})\n${out}\n${err}")
endif()
execute_process(COMMAND ${run} "${top}/pos_host.exe" --script-exit
    --script "type:0000054321 Enter wait:200 type:7 Enter wait:200 type:1 Enter wait:300 click:btnSim wait:300 type:1234 Enter wait:300"
  WORKING_DIRECTORY "${store}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
# Lines end in "\n" alone, as on Linux.
if(NOT rc EQUAL 0 OR NOT out MATCHES "^result=True\nconsumidor=000000000000000000022\ncliente=000000000000000000001\nvendedor=0007\nmesa=0001\n$")
  message(FATAL_ERROR "pos_host.exe in the unpacked folder: exit ${rc}\nstdout:\n${out}\nstderr:\n${err}")
endif()
message(STATUS "the package runs from ${top}")
