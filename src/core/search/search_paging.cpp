#include "search/search_paging.h"

#include <algorithm>
#include <cctype>

#include "definition/backend_profile.h"

namespace plexar {
namespace {

struct PagingKey {
    std::string text;
    std::int64_t firstPosition = 0;  // the position written for the first row
};

PagingKey pagingKeyOf(std::optional<EntityType> type)
{
    const PagingRules& paging = backendProfileOf(type).paging;
    const std::string key(paging.offsetKey);
    if (paging.inQueryText)
        return {"+" + key + "+", paging.firstPosition};
    return {"&" + key + "=", paging.firstPosition};
}

// The most digits an offset in a URL is read with.
constexpr std::size_t kOffsetDigits = 15;
constexpr std::int64_t kLargestOffset = 999'999'999'999'999;

// The whole number right after `at`; none when no digit follows.
std::optional<std::int64_t> numberAt(const std::string& url, std::size_t at)
{
    std::size_t end = at;
    while (end < url.size() && std::isdigit(static_cast<unsigned char>(url[end])) && end - at < kOffsetDigits)
        ++end;
    if (end == at)
        return std::nullopt;
    return std::stoll(url.substr(at, end - at));
}

}  // namespace

std::int64_t pageSizeOf(std::optional<std::int64_t> limit)
{
    return limit && *limit > 0 ? std::min(*limit, kMaxPageSize) : kDefaultPageSize;
}

PageRequest otherPage(const std::string& fullSearchUrl, std::int64_t shownOffset, std::optional<std::int64_t> limit,
                      bool previous, std::optional<EntityType> entityType)
{
    const PagingKey key = pagingKeyOf(entityType);
    const std::int64_t size = pageSizeOf(limit);
    std::string base = fullSearchUrl;
    std::int64_t offset = shownOffset;
    if (const std::size_t at = fullSearchUrl.find(key.text); at != std::string::npos) {
        base = fullSearchUrl.substr(0, at);
        if (const auto written = numberAt(fullSearchUrl, at + key.text.size()))
            offset = *written - key.firstPosition;
    }
    offset = std::clamp<std::int64_t>(offset, 0, kLargestOffset);
    const std::int64_t next = previous ? std::max<std::int64_t>(offset - size, 0) : offset + size;
    return {base + key.text + std::to_string(next + key.firstPosition), next};
}

}  // namespace plexar
