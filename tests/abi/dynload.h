/* The C test hosts load a library at run time the same way on Linux and on Windows. */
#ifndef TKT_TEST_DYNLOAD_H
#define TKT_TEST_DYNLOAD_H

#ifdef _WIN32
#include <windows.h>

/* global (RTLD_GLOBAL) has no Windows counterpart: a DLL resolves through its own imports. The
 * full path and the altered search order make Windows look for those imports beside the DLL. */
static inline void *dynOpen(const char *path, int global)
{
    char full[MAX_PATH];
    const DWORD n = GetFullPathNameA(path, sizeof full, full, NULL);
    (void)global;
    return n == 0 || n >= sizeof full ? NULL : (void *)LoadLibraryExA(full, NULL, LOAD_WITH_ALTERED_SEARCH_PATH);
}
static inline void *dynSymbol(void *library, const char *name) { return (void *)GetProcAddress(library, name); }
static inline void dynClose(void *library) { FreeLibrary(library); }
static inline const char *dynError(void)
{
    static char text[512];
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL, GetLastError(), 0, text,
                             sizeof text, NULL);
    while (n > 0 && (text[n - 1] == '\n' || text[n - 1] == '\r'))
        text[--n] = '\0';
    return n ? text : "unknown error";
}
#else
#include <dlfcn.h>

static inline void *dynOpen(const char *path, int global)
{
    return dlopen(path, RTLD_NOW | (global ? RTLD_GLOBAL : RTLD_LOCAL));
}
static inline void *dynSymbol(void *library, const char *name) { return dlsym(library, name); }
static inline void dynClose(void *library) { dlclose(library); }
static inline const char *dynError(void) { return dlerror(); }
#endif

#include <stdio.h>

/* dynOpen that names the library and the loader's reason on stderr when it fails. */
static inline void *dynOpenOrSay(const char *path, int global)
{
    void *library = dynOpen(path, global);
    if (!library)
        fprintf(stderr, "cannot load %s: %s\n", path, dynError());
    return library;
}

#endif /* TKT_TEST_DYNLOAD_H */
