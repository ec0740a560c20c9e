#pragma once
// The diagnostic log of one run. Lines go to its sink, which by default is standard error
// in debug builds and nothing in release builds (set PLEXAR_DEBUG_LOG=1 to see them there
// too). The program makes one and hands it to everything that logs; tests replace the sink
// to read the lines. The core worker and the screen thread may both write.
#include <functional>
#include <mutex>
#include <string_view>

namespace plexar {

using LogSink = std::function<void(std::string_view line)>;

class Log final {
public:
    Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void write(std::string_view line) const;

    // Replaces the sink; returns the previous one. An empty sink silences the log.
    LogSink replaceSink(LogSink sink);

private:
    mutable std::mutex _mutex;  // one line at a time, and no line while the sink changes
    LogSink _sink;
};

}  // namespace plexar
