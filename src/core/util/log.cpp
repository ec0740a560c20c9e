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

LogSink& currentSink()
{
    static LogSink sink = defaultSink();
    return sink;
}

}  // namespace

void qorLog(std::string_view line)
{
    if (const auto& sink = currentSink())
        sink(line);
}

void qorPrint(std::string_view line) { qorLog(line); }

LogSink setLogSink(LogSink sink) { return std::exchange(currentSink(), std::move(sink)); }

}  // namespace plexar
