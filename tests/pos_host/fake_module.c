/* A module that loads but lacks the entry: the host must name the missing export. */
/* The header's declarations are this library's own exports, not imports. */
#define TKT00740_BUILDING
#include "Pkg_tkt00740/tkt00740.h"

#ifdef _WIN32
#define FAKE_API __declspec(dllexport)
#else
#define FAKE_API __attribute__((visibility("default")))
#endif

FAKE_API void TKT_CALL Initialize(void) {}
FAKE_API void TKT_CALL Finalize(void) {}
FAKE_API void TKT_CALL tkt_FreeText(char *text) { (void)text; }
