# What the Windows build does differently, in one place: DLL names without "lib" (the host loads
# tkt00740.dll), the module's exports from a .def file (plain names, stdcall on 32-bit), and the
# Qt, SQLite and MinGW runtime beside the programs, as a store's installation lays them out.
set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(CMAKE_SHARED_MODULE_PREFIX "")

# 32-bit Windows is where the calls are stdcall and their symbols decorated.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(TKT_WINDOWS_32 ON)
else()
  set(TKT_WINDOWS_32 OFF)
endif()

# tkt_windows_exports(target NAME:ARGUMENT_BYTES ... "EXPORTED=INTERNAL:ARGUMENT_BYTES" ...)
# Writes <target>.def from the list, links the DLL with it and makes the MinGW import library
# with dlltool. On 32-bit Windows a stdcall function is _NAME@BYTES to the linker: the .def names
# it so, --kill-at exports the plain NAME, and the import library maps NAME@BYTES to NAME, so a C
# host that declares the call stdcall links against it. An EXPORTED name may hold a dot: the .def
# makes it a real export, where a symbol of that name would become a forwarder to another DLL.
function(tkt_windows_exports target)
  set(def ${CMAKE_CURRENT_BINARY_DIR}/${target}.def)
  set(content "LIBRARY ${target}\nEXPORTS\n")
  foreach(entry ${ARGN})
    string(REGEX MATCH "^([^:=]+)(=([^:]+))?:([0-9]+)$" matched "${entry}")
    if(NOT matched)
      message(FATAL_ERROR "tkt_windows_exports: cannot read '${entry}'")
    endif()
    set(exported ${CMAKE_MATCH_1})
    set(internal ${CMAKE_MATCH_3})
    set(bytes ${CMAKE_MATCH_4})
    set(decoration "")
    if(TKT_WINDOWS_32)
      set(decoration "@${bytes}")
    endif()
    if(internal)
      string(APPEND content "  \"${exported}\" = ${internal}${decoration}\n")
    else()
      string(APPEND content "  ${exported}${decoration}\n")
    endif()
  endforeach()
  file(GENERATE OUTPUT ${def} CONTENT "${content}")
  target_sources(${target} PRIVATE ${def})
  if(TKT_WINDOWS_32)
    target_link_options(${target} PRIVATE -Wl,--kill-at)
  endif()
  string(REGEX REPLACE "gcc(-posix)?$" "dlltool" dlltool "${CMAKE_C_COMPILER}")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${dlltool} -d ${def} -D $<TARGET_FILE_NAME:${target}> -k -l $<TARGET_LINKER_FILE:${target}>
    VERBATIM)
  set_property(TARGET ${target} PROPERTY TKT_DEF_FILE ${def})
endfunction()

# A fake or helper library that stands in for the module exports its stdcall calls undecorated.
function(tkt_windows_plain_exports target)
  if(TKT_WINDOWS_32)
    target_link_options(${target} PRIVATE -Wl,--kill-at)
  endif()
endfunction()

# The run-time files the programs and DLLs need beside them: Qt's DLLs and plugins, sqlite3.dll and
# the MinGW runtime. Copied into the build's bin/ (the tests run the programs from there, under
# Wine) and installed beside the DLLs in the package.
get_filename_component(TKT_QT_PREFIX "${Qt6_DIR}/../../.." ABSOLUTE)
set(TKT_QT_RUNTIME_DLLS Qt6Core Qt6Gui Qt6Widgets Qt6Sql Qt6Network Qt6Test)
set(TKT_QT_PLUGINS
  platforms/qwindows platforms/qoffscreen
  sqldrivers/qsqlite sqldrivers/qsqlodbc
  styles/qwindowsvistastyle)
set(TKT_WINDOWS_RUNTIME "")
foreach(dll ${TKT_QT_RUNTIME_DLLS})
  list(APPEND TKT_WINDOWS_RUNTIME "${TKT_QT_PREFIX}/bin/${dll}.dll|.")
endforeach()
foreach(plugin ${TKT_QT_PLUGINS})
  get_filename_component(folder ${plugin} DIRECTORY)
  if(EXISTS "${TKT_QT_PREFIX}/plugins/${plugin}.dll")
    list(APPEND TKT_WINDOWS_RUNTIME "${TKT_QT_PREFIX}/plugins/${plugin}.dll|${folder}")
  endif()
endforeach()
find_file(TKT_SQLITE_DLL sqlite3.dll PATH_SUFFIXES bin REQUIRED)
list(APPEND TKT_WINDOWS_RUNTIME "${TKT_SQLITE_DLL}|.")
if(TKT_WINDOWS_32)
  set(mingw_runtime libgcc_s_dw2-1.dll libstdc++-6.dll libwinpthread-1.dll)
else()
  set(mingw_runtime libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
endif()
foreach(dll ${mingw_runtime})
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}")
    # The compiler knows its own DLLs; the threads runtime lives in the target's lib folder.
    set(found /usr/${TKT_MINGW_TRIPLE}/lib/${dll})
  endif()
  if(NOT EXISTS "${found}")
    message(FATAL_ERROR "The MinGW runtime ${dll} is not found (${found})")
  endif()
  list(APPEND TKT_WINDOWS_RUNTIME "${found}|.")
endforeach()

foreach(item ${TKT_WINDOWS_RUNTIME})
  string(REPLACE "|" ";" parts "${item}")
  list(GET parts 0 file)
  list(GET parts 1 folder)
  file(COPY ${file} DESTINATION ${CMAKE_BINARY_DIR}/bin/${folder})
endforeach()
