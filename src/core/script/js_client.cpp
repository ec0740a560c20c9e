#include "script/js_client.h"

#include <memory>

#include "services/core_services.h"
#include "session/session.h"

namespace plexar {

namespace {

// The session's engine, as the services' factory made it (possibly none).
struct SessionEngine {
    std::unique_ptr<JsDeviceConfig> engine;
};

}  // namespace

JsDeviceConfig* JsClient(Session& session)
{
    auto& made = session.madeFromServices<SessionEngine>([&session](const CoreServices& services) {
        return std::make_shared<SessionEngine>(SessionEngine{services.javaScript(session.prefs(), services.log)});
    });
    return made.engine.get();
}

}  // namespace plexar
