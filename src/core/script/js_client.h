#pragma once
// The process-wide JavaScript engine that runs the hooks of menu paths. The core
// only knows this interface; the platform layer installs the engine behind it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "util/json.h"

namespace plexar {

class Session;

// What one evaluation gave: the script's completion value as data, or, when the
// script threw or was interrupted, the engine's error text.
struct JsRunResult {
    Json value;          // null for undefined or a statement without value
    bool isError = false;
    std::string errorText;
};

class JsDeviceConfig {
public:
    virtual ~JsDeviceConfig() = default;
    // Sets the global `data` to the document parsed from dataJson (a JSON object
    // text), then evaluates script; globals persist between runs.
    virtual JsRunResult run(std::string_view dataJson, std::string_view script) = 0;
};

// The session's engine, made on first use by the factory of the core services (which may
// make none: then null). Installing other services drops it, so do that only while no
// hook runs.
JsDeviceConfig* JsClient(Session& session);

}  // namespace plexar
