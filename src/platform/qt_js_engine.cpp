#include "platform/qt_js_engine.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QJSValue>
#include <QStringList>
#include <QThread>
#include <string>
#include <utility>

#include "core/services/preference_store.h"
#include "core/util/bounded_json.h"
#include "platform/js_host_functions.h"
#include "platform/script_watchdog.h"

namespace plexar {

namespace {

// Defines the script globals over the host object and returns the helper that follows
// a promise to its settlement. JSON and Promise are the engine's own, taken before any
// script could replace them.
constexpr const char* kHostSetup = R"JS(
(function (global, host, parse, stringify, Promise) {
    function responseOf(url, answer) {
        var body = answer.body;
        return {
            status: answer.status,
            ok: answer.status >= 200 && answer.status < 300,
            url: url,
            headers: {
                get: function (name) {
                    var wanted = String(name).toLowerCase();
                    var values = answer.headers
                        .filter(function (header) { return header[0].toLowerCase() === wanted; })
                        .map(function (header) { return header[1]; });
                    return values.length ? values.join(", ") : null;
                }
            },
            text: function () { return Promise.resolve(body); },
            json: function () { return new Promise(function (resolve) { resolve(parse(body)); }); }
        };
    }
    global.fetch = function fetch(url, options) {
        options = options || {};
        var headers = {};
        for (var name in options.headers || {})
            headers[name] = String(options.headers[name]);
        var hasBody = options.body !== undefined && options.body !== null;
        var answer = parse(host.fetch(stringify({
            url: String(url),
            method: String(options.method || "GET").toUpperCase(),
            headers: headers,
            body: hasBody ? String(options.body) : null
        })));
        if (answer.error !== undefined)
            return Promise.reject(new TypeError(answer.error));
        return Promise.resolve(responseOf(String(url), answer));
    };
    global.sendMessage = function sendMessage(channel, message) {
        host.sendMessage(String(channel), typeof message === "string" ? message : String(stringify(message)));
    };
    return function settle(value) {
        var state = { settled: false, rejected: false };
        Promise.resolve(value).then(
            function (result) { state.settled = true; state.value = result; },
            function (reason) { state.settled = true; state.rejected = true; state.value = reason; });
        return state;
    };
})
)JS";

// Enough for any real chain of promises; a promise still pending after these many
// rounds waits on nothing that can happen (there are no timers).
constexpr int kMaxReactionRounds = 1000;

JsRunResult failure(std::string text)
{
    return JsRunResult{Json(), true, std::move(text)};
}

std::chrono::milliseconds hookTimeout(const PreferenceStore& preferences)
{
    const auto ms = preferences.getInt(QtJsDeviceConfig::kTimeoutPreference);
    if (ms && *ms > 0)
        return std::chrono::milliseconds(*ms);
    return QtJsDeviceConfig::kDefaultTimeout;
}

}  // namespace

struct QtJsDeviceConfig::Engine {
    explicit Engine(std::shared_ptr<const Log> log);
    JsRunResult evaluate(std::string_view dataJson, std::string_view script);
    JsRunResult toResult(const QJSValue& value);

    JsHostFunctions host;  // outlives the engine that refers to it
    QJSEngine js;
    QJSValue parse;        // values of `js`: released before it
    QJSValue stringify;
    QJSValue settle;
    ScriptWatchdog watchdog{[this] { js.setInterrupted(true); }};  // stops first
};

QtJsDeviceConfig::Engine::Engine(std::shared_ptr<const Log> log) : host(std::move(log))
{
    QJSEngine::setObjectOwnership(&host, QJSEngine::CppOwnership);
    const QJSValue json = js.globalObject().property(QStringLiteral("JSON"));
    parse = json.property(QStringLiteral("parse"));
    stringify = json.property(QStringLiteral("stringify"));
    settle = js.evaluate(QString::fromUtf8(kHostSetup))
                 .call({js.globalObject(), js.newQObject(&host), parse, stringify,
                        js.globalObject().property(QStringLiteral("Promise"))});
}

JsRunResult QtJsDeviceConfig::Engine::evaluate(std::string_view dataJson, std::string_view script)
{
    const QJSValue document = parse.call({QString::fromUtf8(dataJson.data(), qsizetype(dataJson.size()))});
    if (document.isError())
        return failure("The document is not JSON: " + document.toString().toStdString());
    js.globalObject().setProperty(QStringLiteral("data"), document);

    QStringList stackTrace;  // filled only when the script throws, whatever it throws
    QJSValue value = js.evaluate(QString::fromUtf8(script.data(), qsizetype(script.size())),
                                 QStringLiteral("hook"), 1, &stackTrace);
    const bool threw = !stackTrace.isEmpty();
    // Promise reactions are posted events of this thread, and each round delivers only
    // those queued before it. Rounds run until the completion value (a promise or not)
    // has settled, so that what its chain did is part of the result.
    const QJSValue state = settle.call({threw ? QJSValue() : value});
    const auto settled = [&state] { return state.property(QStringLiteral("settled")).toBool(); };
    for (int round = 0; round < kMaxReactionRounds && !settled() && !js.isInterrupted(); ++round)
        QCoreApplication::sendPostedEvents();

    if (threw)
        return failure(value.toString().toStdString());
    if (!settled())
        return failure("The script's promise never settled");
    value = state.property(QStringLiteral("value"));
    if (state.property(QStringLiteral("rejected")).toBool())
        return failure(value.toString().toStdString());
    return toResult(value);
}

// Through JSON.stringify, which keeps key order, turns dates into text and NaN into
// null; integral numbers come back as integers.
JsRunResult QtJsDeviceConfig::Engine::toResult(const QJSValue& value)
{
    const QJSValue text = stringify.call({value});
    if (text.isError())
        return failure("The script's value is not data: " + text.toString().toStdString());
    if (!text.isString())  // undefined, a function
        return {};
    auto data = parseBoundedJson(text.toString().toStdString());
    if (!data)
        return failure("The script's value is not data: " + data.error());
    JsRunResult result;
    result.value = std::move(*data);
    return result;
}

QtJsDeviceConfig::QtJsDeviceConfig(const PreferenceStore& preferences, std::shared_ptr<const Log> log)
    : _preferences(preferences), _log(std::move(log))
{
}
QtJsDeviceConfig::~QtJsDeviceConfig() = default;

JsRunResult QtJsDeviceConfig::run(std::string_view dataJson, std::string_view script)
{
    if (!_engine)
        _engine = std::make_unique<Engine>(_log);
    else if (_engine->js.thread() != QThread::currentThread())
        return failure("The script engine belongs to another thread");

    const auto timeout = hookTimeout(_preferences);
    _engine->host.setDeadline(std::chrono::steady_clock::now() + timeout);
    _engine->watchdog.arm(timeout);
    JsRunResult result = _engine->evaluate(dataJson, script);
    if (_engine->watchdog.disarm()) {
        _engine->js.setInterrupted(false);
        return failure("Script timed out");
    }
    return result;
}

std::unique_ptr<JsDeviceConfig> makeQtJsClient(const PreferenceStore& preferences, std::shared_ptr<const Log> log)
{
    return std::make_unique<QtJsDeviceConfig>(preferences, std::move(log));
}

}  // namespace plexar
