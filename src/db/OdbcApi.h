#pragma once
// The ODBC API as each platform's headers declare it: Windows' sql.h uses the types of windows.h
// without including it.
#if defined(_WIN32)
#include <windows.h>
#endif
#include <sql.h>
#include <sqlext.h>
