#include "script/js_client.h"

#include <mutex>
#include <utility>

namespace plexar {

namespace {

std::mutex clientMutex;
JsClientFactory clientFactory;
std::unique_ptr<JsDeviceConfig> client;

}  // namespace

void setJsClientFactory(JsClientFactory factory)
{
    std::unique_ptr<JsDeviceConfig> dropped;
    {
        std::lock_guard lock(clientMutex);
        clientFactory = std::move(factory);
        dropped = std::move(client);
    }
    // The previous engine goes outside the lock: its teardown may take a moment.
}

JsDeviceConfig* JsClient()
{
    std::lock_guard lock(clientMutex);
    if (!client && clientFactory)
        client = clientFactory();
    return client.get();
}

}  // namespace plexar
