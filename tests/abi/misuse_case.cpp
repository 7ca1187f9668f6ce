// One misuse of the module's C ABI per run, as a careless host would commit it: the test runs each
// in a process of its own, since the faults it guards against end a process. Prints what every
// call answered ("entry=0", "service=packet" or "service=error:<text>") and exits 0 when it got
// that far.
#include "contracts/StandardStreams.h"
#include "Pkg_tkt00740/tkt00740.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLibrary>
#include <QString>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <thread>

namespace {

using Hook = void (TKT_CALL *)();
using Entry = int32_t (TKT_CALL *)(const char *, const char *, const char *, const char *, const char *, char **, char **,
                          char **, char **);
using ValMesa = TktResult *(TKT_CALL *)(const uint16_t *, const uint16_t *, const uint16_t *);
using ValidaCons = TktResult *(TKT_CALL *)(const uint16_t *, const uint16_t *);
using ValComanda = TktResult *(TKT_CALL *)(const uint16_t *, const uint16_t *, const uint16_t *, const uint16_t *,
                                  const uint16_t *);
using FreeResult = void (TKT_CALL *)(TktResult *);
using FreeText = void (TKT_CALL *)(char *);

// The module's exports as main resolves them, one pointer per export; the cases call only through
// the global m below, so main must fill it before any case runs.
struct Module {
    Hook initialize, finalize;
    Entry entry;
    ValMesa getValMesa;
    ValidaCons getValidaCons;
    ValComanda getValComanda;
    FreeResult freeResult;
    FreeText freeText;
};
Module m;

// char16_t and uint16_t are both 16-bit code units, so a u"" literal can be handed as it is to the
// UTF-16 parameters of the C ABI.
const uint16_t *u16(const char16_t *text)
{
    return reinterpret_cast<const uint16_t *>(text);
}

// Prints one line per result: null, packet, or error with its UTF-16 text (errorLength code units)
// turned into UTF-8. The result then goes to freeResult even when it is null, and stdout is
// flushed at once, so the line survives if the next call ends the process.
void report(const char *what, TktResult *r)
{
    if (!r) {
        std::printf("%s=null\n", what);
    } else if (r->kind == TKT_RESULT_PACKET) {
        std::printf("%s=packet\n", what);
    } else {
        const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(r->errorText),
                                                qsizetype(r->errorLength));
        std::printf("%s=error:%s\n", what, text.toUtf8().constData());
    }
    m.freeResult(r);
    std::fflush(stdout);
}

// Asks for the tables with fixed codes; `what` labels the printed line, so a case can tell two
// such calls apart.
void tables(const char *what = "service")
{
    report(what, m.getValMesa(u16(u"0001"), u16(u"0001"), u16(u"T")));
}

// The operator leaves the dialog as soon as it shows, so that an entry that opens it returns.
void leaveWhenShown()
{
    // The timer has no parent and fires only while an event loop runs, here the dialog's own modal
    // loop inside the entry. Every 20 ms it looks for the exit button by object name; once it
    // finds it, it stops, schedules its own deletion and clicks. If no dialog ever shows, it keeps
    // polling.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *exit = modal ? modal->findChild<QAbstractButton *>(QStringLiteral("lblSair")) : nullptr) {
            poll->stop();
            poll->deleteLater();
            exit->click();
        }
    });
    poll->start(20);
}

// Calls the entry with all four in/out texts null, then passes each of them to freeText, a null
// one included, prints the answer and returns it.
int32_t enter(const char *comanda = "15")
{
    char *texts[4] = {nullptr, nullptr, nullptr, nullptr};
    const int32_t result = m.entry(comanda, "", "S", "S", "S", &texts[0], &texts[1], &texts[2], &texts[3]);
    for (char *text : texts)
        m.freeText(text);
    std::printf("entry=%d\n", result);
    std::fflush(stdout);
    return result;
}

// Maps each case name to its action; argc goes by reference because QCoreApplication keeps a
// reference to it. Cases that call the entry without arming leaveWhenShown reach "done" only if
// the entry returns without waiting on a dialog.
const std::map<std::string, std::function<void(int &, char **)>> kCases = {
    {"entry-before-initialize", [](int &, char **) { enter(); }},
    {"entry-without-widget-application",
     [](int &argc, char **argv) {
         // app lives until the end of the lambda, so it outlives the Finalize call.
         QCoreApplication app(argc, argv); // a console host: Initialize leaves its application alone
         m.initialize();
         enter();
         m.finalize();
     }},
    {"service-before-initialize", [](int &, char **) { tables(); }},
    {"calls-after-finalize",
     [](int &, char **) {
         m.initialize();
         m.finalize();
         tables();
         enter();
     }},
    {"calls-from-another-thread",
     [](int &, char **) {
         m.initialize();
         // The thread's calls print their own lines; joining it before the main thread calls again
         // puts the same-thread line after them and shows what the initializing thread gets
         // afterwards.
         std::thread([] {
             tables();
             enter();
             m.finalize(); // refused too: the objects it would free belong to the other thread
         }).join();
         tables("same-thread");
         m.finalize();
     }},
    {"null-pointers",
     [](int &, char **) {
         m.initialize();
         // Every pointer is null, the entry's out pointers included; leaveWhenShown is armed first
         // since the entry may open the dialog.
         report("service", m.getValMesa(nullptr, nullptr, nullptr));
         report("comandas", m.getValComanda(nullptr, nullptr, nullptr, nullptr, nullptr));
         m.freeResult(nullptr);
         m.freeText(nullptr);
         leaveWhenShown();
         std::printf("entry=%d\n", m.entry(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
         m.finalize();
     }},
    {"long-texts",
     [](int &, char **) {
         m.initialize();
         // 1 << 20 = 1,048,576 code units of '7' for both texts; the comanda code below has as
         // many bytes of '9'.
         const std::u16string longText(1 << 20, u'7');
         report("service", m.getValidaCons(u16(longText.c_str()), u16(longText.c_str())));
         const std::string longCode(1 << 20, '9');
         leaveWhenShown();
         enter(longCode.c_str());
         m.finalize();
     }},
    {"unpaired-surrogates",
     [](int &, char **) {
         m.initialize();
         // 0xD800 is a high surrogate with no low one after it; 0xDC00 is a low surrogate with no
         // high one before it.
         const char16_t lone[] = {u'0', char16_t(0xD800), u'1', 0};
         const char16_t trailing[] = {char16_t(0xDC00), 0};
         report("service", m.getValidaCons(u16(lone), u16(trailing)));
         report("tables", m.getValMesa(u16(lone), u16(trailing), u16(lone)));
         m.finalize();
     }},
    {"one-address-twice",
     [](int &, char **) {
         m.initialize();
         char *shared = nullptr;
         char *waiter = nullptr;
         char *table = nullptr;
         leaveWhenShown();
         // The consumer and client out pointers are the same address, starting null, so the module
         // writes that one slot twice.
         std::printf("entry=%d\n", m.entry("15", "", "S", "S", "S", &shared, &shared, &waiter, &table));
         std::printf("handed-back=%s\n", shared && waiter && table ? "yes" : "no");
         for (char *text : {shared, waiter, table})
             m.freeText(text); // one text each: a leak checker finds any other
         m.finalize();
     }},
    {"hooks-twice-and-again",
     [](int &, char **) {
         m.finalize(); // without Initialize
         m.initialize();
         // Two Initialize calls in a row, then two Finalize calls, then a fresh pair; the "first"
         // and "again" labels show what the services answered in each round.
         m.initialize();
         tables("first");
         m.finalize();
         m.finalize();
         m.initialize(); // a host may load the module again after unloading it
         tables("again");
         m.finalize();
     }},
};

} // namespace

int main(int argc, char **argv)
{
    tkt::useStandardStreams();
    // Exactly two arguments are needed, and the second must name a case; anything else exits with
    // 2, the same code as a load failure.
    if (argc != 3 || !kCases.count(argv[2])) {
        std::fprintf(stderr, "usage: %s <module library> <case>\n", argv[0]);
        return 2;
    }
    QLibrary module(QString::fromLocal8Bit(argv[1]));
    // Every symbol is resolved when the library loads, so an unresolved import fails the load here
    // rather than a later call.
    module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!module.load()) {
        std::fprintf(stderr, "cannot load %s: %s\n", argv[1], module.errorString().toLocal8Bit().constData());
        return 2;
    }
    m = Module{reinterpret_cast<Hook>(module.resolve("Initialize")),
               reinterpret_cast<Hook>(module.resolve("Finalize")),
               reinterpret_cast<Entry>(module.resolve("CriaConfComanda")),
               reinterpret_cast<ValMesa>(module.resolve("getValMesa")),
               reinterpret_cast<ValidaCons>(module.resolve("getValidaCons")),
               reinterpret_cast<ValComanda>(module.resolve("getValComanda")),
               reinterpret_cast<FreeResult>(module.resolve("tkt_FreeResult")),
               reinterpret_cast<FreeText>(module.resolve("tkt_FreeText"))};
    kCases.at(argv[2])(argc, argv);
    // "done" is printed only after the case returns, so its absence from the output marks a
    // process that ended inside the case.
    std::printf("done\n");
    return 0;
}
