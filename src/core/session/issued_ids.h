#pragma once
// The unique ids a session issued.
#include <chrono>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace plexar {

class IssuedIds {
public:
    // A number never issued before: one more than `startingUniqueId`, else than the last id
    // issued, else the time `now` in microseconds; the next free number upwards.
    std::int64_t getNextUniqueId(std::chrono::system_clock::time_point now,
                                 std::optional<std::int64_t> startingUniqueId = std::nullopt);
    // The latest ids issued, oldest first (trimmed now and then, unlike the set of all).
    const std::vector<std::int64_t>& qvUniqueIds() const { return _qvUniqueIds; }

private:
    std::vector<std::int64_t> _qvUniqueIds;
    std::set<std::int64_t> _issuedUniqueIds;  // every id ever issued
};

}  // namespace plexar
