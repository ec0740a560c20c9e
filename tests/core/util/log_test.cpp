/*
 * Writes lines through a log whose sink can be swapped and compares what the sink collected with
 * what was written. The first test swaps sinks on one thread; the second writes from two threads
 * at once into a single string.
 */
#include "util/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace plexar {
namespace {

TEST(Log, AReplacedSinkComesBackAndAnEmptySinkSilences)
{
    Log log;
    std::vector<std::string> lines;
    log.replaceSink([&lines](std::string_view line) { lines.emplace_back(line); });
    log.write("kept");
    // replaceSink hands back the sink it takes out, so the capturing one can be put in again
    // below.
    const LogSink capturing = log.replaceSink({});
    log.write("silenced");
    log.replaceSink(capturing);
    log.write("kept again");
    EXPECT_EQ(lines, (std::vector<std::string>{"kept", "kept again"}));
}

// The core worker and the screen thread write to the same log; its sink sees one line at a
// time, whole.
TEST(Log, LinesOfTwoThreadsReachTheSinkWhole)
{
    Log log;
    std::string written;  // the sink itself takes no lock
    log.replaceSink([&written](std::string_view line) {
        written += line;
        written += '\n';
    });
    const auto writeLines = [&log](const std::string& prefix) {
        for (int i = 0; i < 2000; ++i)
            log.write(prefix + std::to_string(i));
    };
    std::thread worker(writeLines, "worker ");
    writeLines("screen ");
    worker.join();

    std::vector<std::string> expected;
    for (const char* prefix : {"worker ", "screen "})
        for (int i = 0; i < 2000; ++i)
            expected.push_back(prefix + std::to_string(i));
    std::vector<std::string> received;
    for (std::size_t start = 0, end; (end = written.find('\n', start)) != std::string::npos; start = end + 1)
        received.push_back(written.substr(start, end - start));
    // How the lines of the two threads interleave changes from run to run, so both lists are
    // sorted; a torn, lost or doubled line still makes them differ.
    std::sort(expected.begin(), expected.end());
    std::sort(received.begin(), received.end());
    EXPECT_EQ(received, expected);
}

}  // namespace
}  // namespace plexar
