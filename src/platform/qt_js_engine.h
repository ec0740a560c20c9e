#pragma once
// The hook engine on QJSEngine. One engine serves the process; it is created on the
// thread of the first hook (the core worker) and must be used from that thread only.
//
// Per run: the global `data` is the document, made by JSON.parse of its text (never
// spliced into source, so no record value can change what the script does); the
// script is evaluated; a completion value that is a promise is replaced by what it
// settled to (a rejection is an error). Whatever a script defines globally stays for
// later runs.
//
// Scripts get two functions:
// - sendMessage(channel, message): a message to "consoleLog" is written to the
//   diagnostic log of the services (text as is, anything else as JSON); other channels
//   are ignored.
// - fetch(url, {method, headers, body}): an HTTP request through the program's client
//   (TLS verified, no session credentials or instance headers). It returns a promise of
//   {status, ok, url, headers.get(name), text(), json()}. Limits: the request is made
//   synchronously when fetch is called; bodies are read as UTF-8 text; there is no
//   streaming, no abort signal, no redirect or credential options. Promise reactions
//   run only until the completion value has settled: a chain the result does not wait
//   for may finish during a later hook. There are no timers, so a completion promise
//   that nothing settles is an error. The engine of Qt 6.4 has no async functions:
//   hooks chain then() instead of await.
//
// A run longer than the "JsHookTimeoutMs" preference (default 5000 ms) is interrupted
// and returns the error "Script timed out"; the engine stays usable.
#include <chrono>
#include <memory>

#include "core/services/js_engine.h"

namespace plexar {

class Log;
class PreferenceStore;

class QtJsDeviceConfig final : public JsDeviceConfig {
public:
    static constexpr const char* kTimeoutPreference = "JsHookTimeoutMs";
    static constexpr std::chrono::milliseconds kDefaultTimeout{5000};

    // Reads the time limit of a run from `preferences`, which outlive the engine. Messages
    // to "consoleLog" go to `log`.
    QtJsDeviceConfig(const PreferenceStore& preferences, std::shared_ptr<const Log> log);
    ~QtJsDeviceConfig() override;

    JsRunResult run(std::string_view dataJson, std::string_view script) override;

private:
    struct Engine;
    const PreferenceStore& _preferences;
    std::shared_ptr<const Log> _log;
    std::unique_ptr<Engine> _engine;  // made by the first run, on its thread
};

// Makes QtJsDeviceConfig: the JavaScript engine of the program's core services.
std::unique_ptr<JsDeviceConfig> makeQtJsClient(const PreferenceStore& preferences, std::shared_ptr<const Log> log);

}  // namespace plexar
