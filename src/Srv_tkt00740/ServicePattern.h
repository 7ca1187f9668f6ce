#pragma once
#include "Srv_tkt00740/TrdmConfComanda.h"
#include "contracts/ShownText.h"

#include <QStringList>
#include <QVariant>
#include <functional>

namespace Srv_tkt00740 {

// Runs one service body on the data module and turns its outcome into a result variant: the packet
// it returns, or the error text of whatever it raised, in the host's language. Nothing escapes.
// A failed call is logged as a warning with its name, arguments, error (in the source language)
// and duration; with tkt.services debug on, every other call too (the arguments are asked for only
// then).
QVariant runServiceBody(const char *name, const std::function<QStringList()> &arguments,
                        const std::function<QByteArray(TrdmConfComanda &)> &body);

// The error answer of a service that could not run, worded and logged as runServiceBody does.
QVariant errorAnswer(const char *name, const std::exception &error, db::Connection *connection);
tkt::ShownText unknownServiceFailure();

// The body and the arguments are handed on by reference: a lambda that captures more than two
// pointers would otherwise be copied to the heap on every call.
template <typename Arguments, typename Body>
QVariant runService(const char *name, const Arguments &arguments, const Body &body)
{
    return runServiceBody(name, std::cref(arguments), std::cref(body));
}

} // namespace Srv_tkt00740
