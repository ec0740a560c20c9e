#pragma once
// Catches what nothing else caught: exceptions escaping event delivery (queued calls and
// worker results included) or a job of the core worker, Qt's critical and fatal
// messages, std::terminate, and screens that fail to build. Every such error goes to one
// process-wide error callback, which by default writes it to the core log; a failed
// screen is replaced by an error screen. This is the program's one guard against escaped
// exceptions: screens hold no try/catch of their own.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace plexar {

struct ErrorDetails {
    std::string exception;
    std::string stack;    // one frame or context line per line; may be empty
    std::string library;  // who caught it

    bool operator==(const ErrorDetails&) const = default;
};

using ErrorCallback = std::function<void(const ErrorDetails&)>;
using ErrorScreenBuilder = std::function<QWidget*(const ErrorDetails&)>;

class ErrorHandler final {
public:
    static constexpr std::string_view kLibrary = "error_handler";

    // Keeps the current error callback as the earlier one and installs its own, which
    // passes each report on to the earlier one and drops reports that arrive meanwhile.
    ErrorHandler();
    // Puts the earlier callback back.
    ~ErrorHandler();
    ErrorHandler(const ErrorHandler&) = delete;
    ErrorHandler& operator=(const ErrorHandler&) = delete;

    // Makes `builder` the maker of screens shown in place of a failed build and installs
    // the handler's callback again.
    void setBuilder(ErrorScreenBuilder builder);

    // Once per process: routes Qt's critical and fatal messages and std::terminate into
    // error reporting, then runs the root application and gives its exit code (1 when an
    // exception escaped it, after reporting it). A later call does nothing and gives none.
    static std::optional<int> runApp(const std::function<int()>& rootApp);

    // Hands one error, caught under kLibrary, to the current error callback.
    static void reportError(std::string_view error, std::string_view stack = {});

    // Runs `work`; reports an exception escaping it and then gives false.
    static bool guard(const std::function<void()>& work);

    // The screen `build` makes; when it throws, the error is reported and the error
    // screen for it is made instead.
    static QWidget* buildScreen(const std::function<QWidget*()>& build);

    // Replaces the process-wide error callback; gives the previous one.
    static ErrorCallback setErrorCallback(ErrorCallback callback);

private:
    void onError(const ErrorDetails& details);

    ErrorCallback _earlier;
    ErrorScreenBuilder _earlierBuilder;
    bool _busy = false;
};

}  // namespace plexar
