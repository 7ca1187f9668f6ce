/* A host written in C: loads the module at run time and calls its services through the public
 * header, the way a point-of-sale host in another language would. */
#include "Pkg_tkt00740/tkt00740.h"
#include "dynload.h"

#include <stdio.h>
#include <string.h>

typedef void (TKT_CALL *HookFn)(void);
typedef TktResult *(TKT_CALL *ValMesaFn)(const uint16_t *, const uint16_t *, const uint16_t *);
typedef TktResult *(TKT_CALL *ValidaGarcomFn)(const uint16_t *, const uint16_t *, const uint16_t *, const uint16_t *);
typedef void (TKT_CALL *FreeFn)(TktResult *);

static int failures = 0;
#define CHECK(cond, what)                                                                                    \
    do {                                                                                                     \
        if (!(cond)) {                                                                                       \
            fprintf(stderr, "FAILED: %s (%s:%d)\n", what, __FILE__, __LINE__);                               \
            ++failures;                                                                                      \
        }                                                                                                    \
    } while (0)

/* Null-terminated UTF-16 texts written as arrays of ASCII characters, so the C host needs no
   char16_t literals; quote holds a single quote followed by an always-true condition. */
static const uint16_t branch[] = {'0', '0', '0', '1', 0};
static const uint16_t store[] = {'0', '0', '0', '1', 0};
static const uint16_t all[] = {'T', 0};
static const uint16_t till[] = {'0', '0', '1', 0};
static const uint16_t modeJudge[] = {'1', 0};
static const uint16_t quote[] = {'\'', ' ', 'O', 'R', ' ', '1', '=', '1', 0};

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s <path of the module library>\n", argv[0]);
        return 2;
    }
    /* global is 0, so on Linux the module opens with RTLD_LOCAL and its symbols stay out of the
       global scope. */
    void *module = dynOpenOrSay(argv[1], 0);
    if (!module)
        return 1;
    HookFn initialize = (HookFn)dynSymbol(module, "Initialize");
    HookFn finalize = (HookFn)dynSymbol(module, "Finalize");
    ValMesaFn getValMesa = (ValMesaFn)dynSymbol(module, "getValMesa");
    ValidaGarcomFn getValidaGarcom = (ValidaGarcomFn)dynSymbol(module, "getValidaGarcom");
    FreeFn freeResult = (FreeFn)dynSymbol(module, "tkt_FreeResult");
    CHECK(initialize && finalize && getValMesa && getValidaGarcom && freeResult, "exports present");
    /* Stops before any call, since a missing export leaves a null function pointer. */
    if (failures)
        return 1;

    initialize();

    TktResult *r = getValMesa(branch, store, all);
    CHECK(r != NULL, "a result");
    if (r) {
        /* An error result prints its length before the checks below fail, so the log shows that
           the service did answer. */
        if (r->kind == TKT_RESULT_ERROR) {
            fprintf(stderr, "service error (%zu code units)\n", r->errorLength);
        }
        CHECK(r->kind == TKT_RESULT_PACKET, "the tables come as a packet");
        /* A CBOR item keeps its major type in the top three bits of its first byte: a map of four
           keys starts with 0xA4, and 0xA4 & 0xE0 = 0xA0. */
        CHECK(r->packet != NULL && r->packetSize > 16, "the packet has bytes");
        /* The packet is CBOR: a map (major type 5) at its start. */
        CHECK(r->packetSize > 0 && (r->packet[0] & 0xE0) == 0xA0, "the packet starts with a CBOR map");
        freeResult(r);
    }

    /* The quote and the condition go in as a plain code; the check asks only for an ordinary
       packet back. */
    r = getValidaGarcom(quote, branch, till, modeJudge);
    CHECK(r != NULL && r->kind == TKT_RESULT_PACKET, "a hostile code is just a code");
    /* r may be null here when the check failed; freeResult gets it as it is, like the explicit
       NULL below. */
    freeResult(r);

    r = getValMesa(NULL, NULL, NULL);
    CHECK(r != NULL && r->kind == TKT_RESULT_PACKET, "NULL texts are empty texts");
    freeResult(r);
    freeResult(NULL);

    finalize();
    /* Finalize runs before the library is unloaded, while the module's code is still mapped. */
    dynClose(module);
    /* The whole run counts as one test: 1 passed when no check failed, else 1 failed, with the
       failed checks already named on stderr. */
    printf("%d passed, %d failed\n", failures ? 0 : 1, failures ? 1 : 0);
    return failures ? 1 : 0;
}
