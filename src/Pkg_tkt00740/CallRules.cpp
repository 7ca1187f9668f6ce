/*
 * Guards the module's exported calls with a lifecycle: not initialized, initialized, finalized.
 * beginInitialize records the calling thread as owner, and beginFinalize accepts only that thread.
 * refusal, checked before other calls, returns an empty string when the call may proceed, and
 * otherwise a message for the host. Every read and write of the state and owner happens under
 * stateLock.
 */
#include "Pkg_tkt00740/CallRules.h"

#include "contracts/Log.h"
#include "contracts/ShownText.h"

#include <mutex>
#include <thread>

namespace Pkg_tkt00740 {

namespace {

enum class State { NotInitialized, Initialized, Finalized };

// Calls may come from any thread, a wrong one included: the state is read and written under a lock.
std::mutex stateLock;
State state = State::NotInitialized;
// The owner is set by beginInitialize and kept after Finalize; it is compared only while the state
// is Initialized.
std::thread::id owner;

// The refusals are error answers the host's message box shows.
tkt::ShownText notInitialized(const QString &call)
{
    return tkt::shownText("tkt00740", "O módulo de comandas não foi inicializado: o sistema deve chamar Initialize "
                                      "antes de %1.")
        .arg(call);
}

tkt::ShownText finalized(const QString &call)
{
    return tkt::shownText("tkt00740", "O módulo de comandas já foi finalizado (Finalize): %1 não pode mais ser chamada.")
        .arg(call);
}

tkt::ShownText wrongThread(const QString &call)
{
    return tkt::shownText("tkt00740", "%1 foi chamada de uma linha de execução (thread) diferente da que chamou "
                                      "Initialize; o módulo de comandas só atende a linha de execução que o inicializou.")
        .arg(call);
}

// The log gets the source text, while the host gets the text to show.
QString refuse(const char *call, const tkt::ShownText &reason)
{
    qCWarning(lcAbi).noquote() << call << "refused:" << reason.source;
    return reason.shown;
}

} // namespace

bool beginInitialize()
{
    std::lock_guard lock(stateLock);
    // A second Initialize changes nothing and keeps the first owner. After Finalize the state is
    // no longer Initialized, so Initialize succeeds again and records the new caller as owner.
    if (state == State::Initialized) {
        qCWarning(lcAbi) << "Initialize called again: the module is already initialized; nothing done";
        return false;
    }
    state = State::Initialized;
    owner = std::this_thread::get_id();
    qCDebug(lcAbi) << "Initialize";
    return true;
}

bool beginFinalize()
{
    std::lock_guard lock(stateLock);
    // This refuses both a Finalize before any Initialize and a second Finalize.
    if (state != State::Initialized) {
        qCWarning(lcAbi) << "Finalize called without Initialize; nothing done";
        return false;
    }
    if (std::this_thread::get_id() != owner) {
        qCWarning(lcAbi) << "Finalize called from a thread other than Initialize's; nothing done";
        return false;
    }
    state = State::Finalized;
    qCDebug(lcAbi) << "Finalize";
    return true;
}

QString refusal(const char *call)
{
    std::lock_guard lock(stateLock);
    // The state is checked before the thread, so a wrong-thread refusal is only given while the
    // module is initialized.
    switch (state) {
    case State::NotInitialized:
        return refuse(call, notInitialized(QString::fromLatin1(call)));
    case State::Finalized:
        return refuse(call, finalized(QString::fromLatin1(call)));
    case State::Initialized:
        break;
    }
    if (std::this_thread::get_id() != owner)
        return refuse(call, wrongThread(QString::fromLatin1(call)));
    // An empty string means the call is allowed.
    return {};
}

} // namespace Pkg_tkt00740
