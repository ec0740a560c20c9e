/*
 * Passes each line to one replaceable sink under a mutex; the build type and the environment
 * choose the first sink.
 */
#include "util/log.h"

#include <cstdlib>
#include <iostream>
#include <utility>

namespace plexar {
namespace {

LogSink defaultSink()
{
#ifdef NDEBUG
    const char* flag = std::getenv("PLEXAR_DEBUG_LOG");
    if (!flag || std::string_view(flag) != "1")
        return {};
#endif
    return [](std::string_view line) { std::cerr << line << '\n'; };
}

}  // namespace

Log::Log() : _sink(defaultSink()) {}

void Log::write(std::string_view line) const
{
    const std::lock_guard lock(_mutex);
    // The sink runs with the mutex held, so it must not call back into this log.
    if (_sink)
        _sink(line);
}

LogSink Log::replaceSink(LogSink sink)
{
    const std::lock_guard lock(_mutex);
    return std::exchange(_sink, std::move(sink));
}

}  // namespace plexar
