/* Loading a library at run time and finding its calls, the same on Linux and Windows, for the C
 * hosts of the tests. */
#ifndef TKT_TEST_DYNLOAD_H
#define TKT_TEST_DYNLOAD_H

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

/* global: later libraries may resolve against this one (RTLD_GLOBAL). Windows resolves every DLL
 * through its own imports and has no such choice, so there it changes nothing; there the full path
 * and the altered search order make the DLL's own imports be looked for beside it too. */
static inline void *dynOpen(const char *path, int global)
{
#ifdef _WIN32
    (void)global;
    char full[MAX_PATH];
    const DWORD n = GetFullPathNameA(path, sizeof full, full, NULL);
    if (n == 0 || n >= sizeof full)
        return NULL;
    return (void *)LoadLibraryExA(full, NULL, LOAD_WITH_ALTERED_SEARCH_PATH);
#else
    return dlopen(path, RTLD_NOW | (global ? RTLD_GLOBAL : RTLD_LOCAL));
#endif
}

/* A data pointer that the caller casts to the call's own type, as with dlsym. */
static inline void *dynSymbol(void *library, const char *name)
{
#ifdef _WIN32
    return (void *)GetProcAddress((HMODULE)library, name);
#else
    return dlsym(library, name);
#endif
}

static inline void dynClose(void *library)
{
#ifdef _WIN32
    FreeLibrary((HMODULE)library);
#else
    dlclose(library);
#endif
}

/* Why the last dynOpen or dynSymbol failed. */
static inline const char *dynError(void)
{
#ifdef _WIN32
    static char text[512];
    const DWORD code = GetLastError();
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL, code, 0, text,
                             sizeof text, NULL);
    while (n > 0 && (text[n - 1] == '\n' || text[n - 1] == '\r'))
        text[--n] = '\0';
    if (n == 0)
        wsprintfA(text, "error %lu", (unsigned long)code);
    return text;
#else
    return dlerror();
#endif
}

#endif /* TKT_TEST_DYNLOAD_H */
