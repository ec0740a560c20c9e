#pragma once
// The JavaScript engine that runs the hooks of menu paths. The core only knows this
// interface; the platform layer installs the engine behind it.
#include <string>
#include <string_view>

#include "util/json.h"

namespace plexar {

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

}  // namespace plexar
