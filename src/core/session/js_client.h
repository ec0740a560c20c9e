#pragma once
// The session's JavaScript engine, which runs the hooks of menu paths: made on first use by
// the factory of the installed services (which may make none), then the same engine until
// other services are installed, which drops it.
#include <memory>

#include "services/core_services.h"

namespace plexar {

class JsClient final {
public:
    JsClient();
    ~JsClient();
    JsClient(const JsClient&) = delete;
    JsClient& operator=(const JsClient&) = delete;

    // The engine; null when the factory makes none.
    JsDeviceConfig* engine();

    // Engines are made by `factory` on `preferences` (which outlive this object), writing
    // to `log`; the engine made before is dropped.
    void makeWith(JsClientFactory factory, const PreferenceStore& preferences, std::shared_ptr<const Log> log);
    // No engine, and none made until makeWith.
    void drop();

private:
    JsClientFactory _factory;
    const PreferenceStore* _preferences = nullptr;
    std::shared_ptr<const Log> _log;
    std::unique_ptr<JsDeviceConfig> _engine;
    bool _made = false;
};

}  // namespace plexar
