#include "script/js_client.h"

#include <mutex>
#include <utility>

#include "platform/core_services.h"

namespace plexar {

namespace {

std::mutex clientMutex;
std::unique_ptr<JsDeviceConfig> client;
std::uint64_t clientMadeIn = 0;

}  // namespace

JsDeviceConfig* JsClient()
{
    std::unique_ptr<JsDeviceConfig> dropped;  // an engine of earlier services
    std::lock_guard lock(clientMutex);
    if (client && clientMadeIn != coreServicesGeneration())
        dropped = std::move(client);
    if (!client) {
        client = coreServices().javaScript();
        clientMadeIn = coreServicesGeneration();
    }
    return client.get();
}

}  // namespace plexar
