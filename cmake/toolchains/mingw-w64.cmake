# Cross-compiling for Windows with Debian's MinGW-w64 (posix threads), for the project and for the
# Qt, SQLite and GoogleTest it is built against. TKT_WIN_ARCH is x86 (32-bit: what a store's host
# loads) or x64; the windows-x86 and windows-x64 toolchain files set it.
set(CMAKE_SYSTEM_NAME Windows)
if(TKT_WIN_ARCH STREQUAL "x64")
  set(CMAKE_SYSTEM_PROCESSOR AMD64)
  set(TKT_MINGW_TRIPLE x86_64-w64-mingw32)
else()
  set(CMAKE_SYSTEM_PROCESSOR X86)
  set(TKT_MINGW_TRIPLE i686-w64-mingw32)
endif()

set(CMAKE_C_COMPILER ${TKT_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TKT_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TKT_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${TKT_MINGW_TRIPLE}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${TKT_MINGW_TRIPLE}-ranlib CACHE FILEPATH "")

if(TKT_MINGW_TRIPLE STREQUAL "i686-w64-mingw32")
  # Doubles go through SSE registers, not the x87 stack, which quiets a signalling NaN on every load;
  # every processor a 32-bit Windows host runs on has SSE2.
  set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
  set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
endif()

# TKT_WIN_PREFIX: the folder with the Qt, SQLite and GoogleTest built for this architecture.
if(NOT TKT_WIN_PREFIX AND DEFINED ENV{TKT_WIN_PREFIX})
  set(TKT_WIN_PREFIX $ENV{TKT_WIN_PREFIX})
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TKT_WIN_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${TKT_MINGW_TRIPLE} ${TKT_WIN_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
