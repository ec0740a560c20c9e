#pragma once
// Diagnostic logging. `qorLog` and `qorPrint` write to the current sink, which by
// default is standard error in debug builds and nothing in release builds (set
// PLEXAR_DEBUG_LOG=1 to see them there too). Tests install a sink to read them.
#include <functional>
#include <string_view>

namespace plexar {

using LogSink = std::function<void(std::string_view line)>;

void qorLog(std::string_view line);
void qorPrint(std::string_view line);

// Replaces the sink; returns the previous one. An empty sink silences logging.
LogSink setLogSink(LogSink sink);

}  // namespace plexar
