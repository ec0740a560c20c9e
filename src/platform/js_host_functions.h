#pragma once
// What the hook engine offers scripts beyond the language itself: HTTP requests
// through the program's own client, and messages to named channels. Scripts use them
// through the globals `fetch` and `sendMessage` that the engine defines over this
// object; texts cross as JSON so that the wrappers stay small.
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

#include "core/services/http_transport.h"

namespace plexar {

class Log;

class JsHostFunctions final : public QObject {
    Q_OBJECT
public:
    // The channel whose messages are written to the diagnostic log.
    static constexpr const char* kLogChannel = "consoleLog";

    // Writes the messages of kLogChannel to `log`.
    explicit JsHostFunctions(std::shared_ptr<const Log> log) : _log(std::move(log)) {}

    // Requests made from now on give up at this time (the end of the running hook).
    void setDeadline(std::chrono::steady_clock::time_point deadline) { _deadline = deadline; }

    // requestJson: {"url", "method", "headers": {name: text}, "body": text or null}.
    // Returns {"status", "headers": [[name, value], ...], "body"}, or {"error": text}
    // when no answer came. Only the script's own headers are sent: no session
    // credentials, no headers of any instance. TLS is verified.
    Q_INVOKABLE QString fetch(const QString& requestJson);
    // Messages to kLogChannel (exactly that name) are logged; other channels have no
    // listener and the message is dropped.
    Q_INVOKABLE void sendMessage(const QString& channel, const QString& text);

private:
    std::shared_ptr<const Log> _log;
    CurlHttpTransport _transport;
    std::chrono::steady_clock::time_point _deadline = std::chrono::steady_clock::time_point::max();
};

}  // namespace plexar
