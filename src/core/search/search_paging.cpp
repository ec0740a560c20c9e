#include "search/search_paging.h"

#include <algorithm>
#include <cctype>

#include "backend/backend_system.h"
#include "util/common_utils.h"
#include "util/string_extension.h"

namespace plexar {
namespace {

struct PagingKey {
    std::string text;
    std::int64_t firstPosition = 0;  // the position written for the first row
    std::string pageSizeClause;      // the clause the offset goes before; empty when it goes last
};

PagingKey pagingKeyOf(std::optional<EntityType> type)
{
    const BackendProfile& profile = backendSystemOf(type).profile();
    const PagingRules& paging = profile.paging;
    const std::string key(paging.offsetKey);
    if (!paging.inQueryText)
        return {"&" + key + "=", paging.firstPosition, ""};
    return {"+" + key + "+", paging.firstPosition,
            paging.positionFirst ? "+" + std::string(profile.queryLanguage.pageSizeWord) + "+" : ""};
}

// The most digits an offset in a URL is read with; a longer one is the largest offset.
constexpr std::size_t kOffsetDigits = 15;
constexpr std::int64_t kLargestOffset = 999'999'999'999'999;

// Where the digits that start at `at` end.
std::size_t digitsEnd(const std::string& url, std::size_t at)
{
    std::size_t end = at;
    while (end < url.size() && std::isdigit(static_cast<unsigned char>(url[end])))
        ++end;
    return end;
}

// The number of the digits [at, end); kLargestOffset when there are too many to read.
std::int64_t numberOf(const std::string& url, std::size_t at, std::size_t end)
{
    return end - at > kOffsetDigits ? kLargestOffset : std::stoll(url.substr(at, end - at));
}

}  // namespace

std::int64_t pageSizeOf(std::optional<std::int64_t> limit)
{
    return limit && *limit > 0 ? std::min(*limit, kMaxPageSize) : kDefaultPageSize;
}

std::optional<std::int64_t> typedPageSize(const std::string& typed)
{
    const Json text = typed;
    if (!StringExtension::isNotNull(typed) || !CommonUtils::isNumeric(text))
        return std::nullopt;
    return CommonUtils::getInt(text);
}

PageRequest otherPage(const std::string& fullSearchUrl, std::int64_t shownOffset, std::optional<std::int64_t> limit,
                      bool previous, std::optional<EntityType> entityType)
{
    const PagingKey key = pagingKeyOf(entityType);
    const std::int64_t size = pageSizeOf(limit);
    // The URL around the offset: what comes before its key, and what follows its number.
    std::string before = fullSearchUrl;
    std::string after;
    std::int64_t offset = shownOffset;
    if (const std::size_t at = fullSearchUrl.find(key.text); at != std::string::npos) {
        before = fullSearchUrl.substr(0, at);
        const std::size_t digits = at + key.text.size();
        const std::size_t end = digitsEnd(fullSearchUrl, digits);
        if (end > digits)
            offset = numberOf(fullSearchUrl, digits, end) - key.firstPosition;
        after = fullSearchUrl.substr(end);
    } else if (const std::size_t sizeAt = key.pageSizeClause.empty() ? std::string::npos
                                                                     : fullSearchUrl.find(key.pageSizeClause);
               sizeAt != std::string::npos) {
        before = fullSearchUrl.substr(0, sizeAt);
        after = fullSearchUrl.substr(sizeAt);
    }
    offset = std::clamp<std::int64_t>(offset, 0, kLargestOffset);
    const std::int64_t next = previous ? std::max<std::int64_t>(offset - size, 0) : offset + size;
    return {before + key.text + std::to_string(next + key.firstPosition) + after, next};
}

}  // namespace plexar
