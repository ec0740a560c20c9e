#pragma once
// The URL of the page before or after a search page. Each dialect names its offset its
// own way: a URL parameter ("&offset=", "&$skip=", "&sysparm_offset="), or a clause of the
// query text (Salesforce "+OFFSET+", QuickBooks "+STARTPOSITION+", which counts from 1).
//
// The offset of the shown page is the one its URL holds after the paging key, else the
// result's. The new URL is the shown one with the new offset written in place of the old
// one: so a URL never carries two offsets, and what follows the offset stays where it is.
// A URL without an offset gets one at the end, or, where the language wants the offset
// before the page size (QuickBooks), just before the page-size clause. Previous from the
// first page stays there.
#include <cstdint>
#include <optional>
#include <string>

#include "util/enums.h"

namespace plexar {

struct PageRequest {
    std::string url;
    std::int64_t offset = 0;  // rows skipped
};

// The rows of a page when the result names no page size.
inline constexpr std::int64_t kDefaultPageSize = 20;
// The most rows one page asks for, whatever page size a saved search or a reply holds.
inline constexpr std::int64_t kMaxPageSize = 10'000;

// The page size of a limit: kDefaultPageSize without one above 0, never above kMaxPageSize.
std::int64_t pageSizeOf(std::optional<std::int64_t> limit);
// The page size typed into a page-size input: numeric text, its fraction cut off; none
// for any other text.
std::optional<std::int64_t> typedPageSize(const std::string& typed);

PageRequest otherPage(const std::string& fullSearchUrl, std::int64_t shownOffset, std::optional<std::int64_t> limit,
                      bool previous, std::optional<EntityType> entityType);

}  // namespace plexar
