#include "session/issued_ids.h"

namespace plexar {
namespace {

// The list of issued ids is trimmed once it holds more than this many.
constexpr std::size_t kUniqueIdListLimit = 1000;

}  // namespace

std::int64_t IssuedIds::getNextUniqueId(std::chrono::system_clock::time_point now,
                                        std::optional<std::int64_t> startingUniqueId)
{
    std::int64_t candidate = 0;
    if (startingUniqueId)
        candidate = *startingUniqueId + 1;
    else if (!_qvUniqueIds.empty())
        candidate = _qvUniqueIds.back() + 1;
    else
        candidate = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
    // Every id ever issued counts, not only those still in the trimmed list.
    while (_issuedUniqueIds.contains(candidate))
        ++candidate;
    if (_qvUniqueIds.size() > kUniqueIdListLimit)
        _qvUniqueIds.clear();
    _qvUniqueIds.push_back(candidate);
    _issuedUniqueIds.insert(candidate);
    return candidate;
}

}  // namespace plexar
