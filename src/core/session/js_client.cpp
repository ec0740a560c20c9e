/*
 * Makes the JavaScript engine lazily: makeWith only stores what the factory needs, and the first
 * engine() call runs it.
 */
#include "session/js_client.h"

#include <utility>

#include "services/js_engine.h"

namespace plexar {

JsClient::JsClient() = default;
JsClient::~JsClient() = default;

JsDeviceConfig* JsClient::engine()
{
    if (!_made && _factory && _preferences) {
        _engine = _factory(*_preferences, _log);
        // Set even when the factory returned null, so a factory that makes no engine is asked only
        // once.
        _made = true;
    }
    return _engine.get();
}

void JsClient::makeWith(JsClientFactory factory, const PreferenceStore& preferences, std::shared_ptr<const Log> log)
{
    drop();
    _factory = std::move(factory);
    _preferences = &preferences;
    _log = std::move(log);
}

void JsClient::drop()
{
    _engine.reset();
    _made = false;
    _factory = nullptr;
    _preferences = nullptr;
    _log.reset();
}

}  // namespace plexar
