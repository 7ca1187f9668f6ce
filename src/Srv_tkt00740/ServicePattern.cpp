#include "Srv_tkt00740/ServicePattern.h"

#include "contracts/Log.h"
#include "contracts/SharedServices.h"

#include <optional>

namespace Srv_tkt00740 {

namespace {

// The host's message box shows a service's error, so the answer is in the host's language; the
// host's library words it and takes any password out. Asked once more with the source text, it
// gives what the log may keep.
tkt::ShownText errorText(const std::exception &error, db::Connection *connection)
{
    const tkt::ShownText text = tkt::shownTextOf(error);
    try {
        return {contracts::ADOExceptionMessage(tkt::Error(tkt::untranslated(text.source)), connection, QString()),
                contracts::ADOExceptionMessage(error, connection, QString())};
    } catch (...) {
        // The library that words database errors is missing or failed: the error's own text still
        // tells the caller what went wrong, and a service must answer with a text, not a failure.
        return text;
    }
}

// Runs the body into `packet`; what went wrong, if anything.
std::optional<tkt::ShownText> failureOf(const std::function<QByteArray(TrdmConfComanda &)> &body, QByteArray &packet)
{
    TrdmConfComanda *dm = rdmConfComanda;
    try {
        if (!dm)
            throw tkt::Error(tkt::shownText("Services", "O módulo de dados das validações não foi criado."));
        packet = body(*dm);
        return std::nullopt;
    } catch (const std::exception &e) {
        return errorText(e, dm ? &dm->adcConfComanda : nullptr);
    } catch (...) {
        return unknownServiceFailure();
    }
}

} // namespace

tkt::ShownText unknownServiceFailure()
{
    return tkt::shownText("Services", "Erro desconhecido ao executar o serviço.");
}

QVariant errorAnswer(const char *name, const std::exception &error, db::Connection *connection)
{
    const tkt::ShownText text = errorText(error, connection);
    qCWarning(lcServices).noquote() << name << "error:" << text.source;
    return QVariant(text.shown);
}

QVariant runServiceBody(const char *name, const std::function<QStringList()> &arguments,
                        const std::function<QByteArray(TrdmConfComanda &)> &body)
{
    const bool logging = lcServices().isDebugEnabled();
    QElapsedTimer timer;
    timer.start();
    QByteArray packet;
    const std::optional<tkt::ShownText> failure = failureOf(body, packet);
    const auto call = [&] { return QStringLiteral("%1(%2)").arg(QLatin1String(name), arguments().join(QStringLiteral(", "))); };
    // The answer may be in another language: a failure is logged in the source one, always.
    if (failure)
        qCWarning(lcServices).noquote() << call() << "error:" << failure->source << "in" << tkt::elapsedText(timer);
    else if (logging)
        qCDebug(lcServices).noquote() << call() << "packet of" << packet.size() << "bytes in" << tkt::elapsedText(timer);
    return failure ? QVariant(failure->shown) : QVariant(packet);
}

} // namespace Srv_tkt00740
