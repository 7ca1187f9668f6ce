# Runs pos_host from folders that lack what it loads and checks that it stops with exit code 1 and
# names what is missing. Arguments: HOST (pos_host), BIN (the folder of the real libraries), FAKE
# (a module without the entry), WORK (a scratch folder).
include(${CMAKE_CURRENT_LIST_DIR}/../support/cmake/Platform.cmake)
get_filename_component(host_name ${HOST} NAME)
tkt_library_name(module tkt00740)
tkt_library_name(shared shared_services)
tkt_library_name(contracts tkt_contracts)
string(REPLACE "." "\\." module_pattern ${module})
string(REPLACE "." "\\." shared_pattern ${shared})

function(run_case name expected_pattern)
  set(dir ${WORK}/${name})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${TKT_RUN} ${dir}/${host_name}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "${name}: exit code ${rc}, expected 1\nstdout: ${out}\nstderr: ${err}")
  endif()
  if(NOT err MATCHES "${expected_pattern}")
    message(FATAL_ERROR "${name}: the message does not match '${expected_pattern}'\nstderr: ${err}")
  endif()
  if(out MATCHES "result=")
    message(FATAL_ERROR "${name}: a result was printed although nothing could be called\n${out}")
  endif()
  message(STATUS "${name}: ${err}")
endfunction()

file(REMOVE_RECURSE ${WORK})

# The host alone, with only the library it links: the shared services library is the first missing.
file(MAKE_DIRECTORY ${WORK}/alone)
file(COPY ${HOST} ${BIN}/${contracts} DESTINATION ${WORK}/alone)
run_case(alone "shared services library: .*${shared_pattern} is missing")

# Every library but the module.
file(MAKE_DIRECTORY ${WORK}/no_module)
file(COPY ${HOST} DESTINATION ${WORK}/no_module)
tkt_copy_libraries(${BIN} ${WORK}/no_module)
run_case(no_module "comanda module: .*${module_pattern} is missing")

# A module without the entry.
file(MAKE_DIRECTORY ${WORK}/no_entry)
file(COPY ${HOST} DESTINATION ${WORK}/no_entry)
tkt_copy_libraries(${BIN} ${WORK}/no_entry)
file(COPY_FILE ${FAKE} ${WORK}/no_entry/${module})
run_case(no_entry "${module_pattern} does not export CriaConfComanda")
