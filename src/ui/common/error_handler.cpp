/*
 * Funnels errors from several catching points into one replaceable callback. Guarded work and
 * failed screens are caught here directly, while runApp hooks the Qt message handler and the
 * terminate handler; all of these end in reportError. An ErrorHandler object puts itself in front
 * of the current callback and forwards to it, so handlers nest and must go in reverse order of
 * creation. The callback and the screen builder are process-wide statics, set up on first use.
 */
#include "ui/common/error_handler.h"

#include <QLabel>
#include <QString>
#include <QtGlobal>
#include <cstdlib>
#include <exception>
#include <utility>

#include "core/util/log.h"

namespace plexar {

namespace {

void logError(const ErrorDetails& details)
{
    std::string line = details.library + ": " + details.exception;
    if (!details.stack.empty())
        line += "\n" + details.stack;
    qorLog(line);
}

ErrorCallback& errorCallback()
{
    static ErrorCallback callback = logError;
    return callback;
}

// Until a handler supplies a builder, a failed screen shows the bare exception.
QWidget* plainErrorScreen(const ErrorDetails& details)
{
    return new QLabel(QString::fromStdString(details.exception));
}

ErrorScreenBuilder& errorScreenBuilder()
{
    static ErrorScreenBuilder builder = plainErrorScreen;
    return builder;
}

// The text of the exception in flight; call only inside a catch block.
std::string currentExceptionText()
{
    // The bare throw rethrows the exception being handled so that its type can be told apart; with
    // none in flight it would terminate.
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

QtMessageHandler previousMessageHandler = nullptr;

void reportQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        // Qt may leave the file and function null; with both set, the context reads like "a.cpp:12
        // run".
        const std::string where = context.file ? std::string(context.file) + ":"
                                                     + std::to_string(context.line) + " "
                                                     + (context.function ? context.function : "")
                                               : std::string();
        ErrorHandler::reportError(message.toStdString(), where);
    }
    if (previousMessageHandler)
        previousMessageHandler(type, context, message);
}

std::terminate_handler previousTerminateHandler = nullptr;

[[noreturn]] void reportTermination()
{
    if (std::current_exception()) {
        try {
            std::rethrow_exception(std::current_exception());
        } catch (...) {
            ErrorHandler::reportError(currentExceptionText(), "std::terminate");
        }
    } else {
        ErrorHandler::reportError("terminate called without an active exception");
    }
    if (previousTerminateHandler)
        previousTerminateHandler();
    // Reached when no earlier handler is set or it returns, as this function must not return.
    std::abort();
}

}  // namespace

ErrorHandler::ErrorHandler()
    : _earlier(setErrorCallback([this](const ErrorDetails& details) { onError(details); })),
      _earlierBuilder(errorScreenBuilder())
{
}

ErrorHandler::~ErrorHandler()
{
    errorCallback() = std::move(_earlier);
    errorScreenBuilder() = std::move(_earlierBuilder);
}

void ErrorHandler::setBuilder(ErrorScreenBuilder builder)
{
    // `_earlier` stays as the constructor left it, so reports are not forwarded back to this
    // handler; a callback set since then is replaced.
    errorScreenBuilder() = std::move(builder);
    errorCallback() = [this](const ErrorDetails& details) { onError(details); };
}

void ErrorHandler::onError(const ErrorDetails& details)
{
    // An earlier callback that itself raises a report, say through qCritical, would otherwise
    // recurse without end.
    if (_busy)
        return;
    _busy = true;
    if (_earlier)
        _earlier(details);
    _busy = false;
}

std::optional<int> ErrorHandler::runApp(const std::function<int()>& rootApp)
{
    static bool started = false;
    if (started)
        return std::nullopt;
    started = true;
    previousMessageHandler = qInstallMessageHandler(reportQtMessage);
    previousTerminateHandler = std::set_terminate(reportTermination);
    // Stays 1 when rootApp throws, since guard catches the exception before the assignment
    // happens.
    std::optional<int> exitCode = 1;
    guard([&] { exitCode = rootApp(); });
    return exitCode;
}

void ErrorHandler::reportError(std::string_view error, std::string_view stack)
{
    // Called through a copy, so the callback may install another one while it runs.
    const ErrorCallback callback = errorCallback();
    if (callback)
        callback({std::string(error), std::string(stack), std::string(kLibrary)});
}

bool ErrorHandler::guard(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (...) {
        reportError(currentExceptionText());
        return false;
    }
}

QWidget* ErrorHandler::buildScreen(const std::function<QWidget*()>& build)
{
    try {
        return build();
    } catch (...) {
        const ErrorDetails details{currentExceptionText(), {}, std::string(kLibrary)};
        // Reported before the builder runs, so the failure is recorded even if making the error
        // screen fails too.
        reportError(details.exception);
        return errorScreenBuilder()(details);
    }
}

ErrorCallback ErrorHandler::setErrorCallback(ErrorCallback callback)
{
    return std::exchange(errorCallback(), std::move(callback));
}

}  // namespace plexar
