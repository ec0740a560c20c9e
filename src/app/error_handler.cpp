/*
 * Brings failures from several sources to one error callback: critical Qt messages,
 * std::terminate, and exceptions thrown by guarded work or by the building of a screen. An
 * ErrorHandler puts its own callback in place while it lives, passes each error on to the callback
 * it found, and restores that one and the earlier screen builder when destroyed. runApp installs
 * the process-wide hooks before the application's root function starts.
 */
#include "app/error_handler.h"

#include <QString>
#include <QtGlobal>
#include <cstdlib>
#include <exception>
#include <utility>

#include "core/util/exception_text.h"

namespace plexar {

namespace {

// The text of the exception in flight; call only inside a catch block.
std::string currentExceptionText()
{
    return exceptionInFlightText("unknown exception");
}

QtMessageHandler previousMessageHandler = nullptr;

// Reports critical and fatal messages only, but forwards each message to the handler that was
// there before, so normal logging goes on. The file and function in the context can be null, as in
// Qt release builds by default, hence the checks before they become text.
void reportQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) {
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

// Inside a terminate handler the uncaught exception is still current, and rethrowing it is the way
// to reach its text. A terminate handler must not return, so abort follows when there is no
// previous handler or when that one comes back.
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
    std::abort();
}

}  // namespace

// setErrorCallback hands back the callback it replaces, which is kept for forwarding and for the
// destructor. The lambda captures `this`, so the handler has to stay at one address while it is
// installed.
ErrorHandler::ErrorHandler()
    : _earlier(setErrorCallback([this](const ErrorDetails& details) { onError(details); })),
      _earlierBuilder(errorScreenBuilder())
{
}

// Handlers that overlap have to be destroyed in the reverse order of their construction, since
// each puts back what it found.
ErrorHandler::~ErrorHandler()
{
    setErrorCallback(std::move(_earlier));
    errorScreenBuilder() = std::move(_earlierBuilder);
}

// The callback replaced here is not stored: it may be this handler's own, and `_earlier` has to
// remain the one found at construction.
void ErrorHandler::setBuilder(ErrorScreenBuilder builder)
{
    errorScreenBuilder() = std::move(builder);
    setErrorCallback([this](const ErrorDetails& details) { onError(details); });
}

void ErrorHandler::onError(const ErrorDetails& details)
{
    // An error raised while the earlier callback is still running is dropped, which stops endless
    // recursion when reporting an error itself reports one.
    if (_busy)
        return;
    _busy = true;
    if (_earlier)
        _earlier(details);
    _busy = false;
}

std::optional<int> ErrorHandler::runApp(const std::function<int()>& rootApp)
{
    // Only the first call in the process runs the application; a later one returns no value and
    // leaves the hooks alone. A second installation would save these handlers as their own
    // predecessors, and they would then call themselves.
    static bool started = false;
    if (started)
        return std::nullopt;
    started = true;
    previousMessageHandler = qInstallMessageHandler(reportQtMessage);
    previousTerminateHandler = std::set_terminate(reportTermination);
    // The preset 1 survives when rootApp throws, because guard swallows the exception before the
    // assignment happens.
    std::optional<int> exitCode = 1;
    guard([&] { exitCode = rootApp(); });
    return exitCode;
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
        // The text has to be taken inside the catch block, while the exception is in flight. The
        // error is reported first, and the caller then gets the error screen in place of the
        // widget that could not be built.
        const ErrorDetails details{currentExceptionText(), {}, std::string(kLibrary)};
        reportError(details.exception);
        return errorScreenBuilder()(details);
    }
}

}  // namespace plexar
