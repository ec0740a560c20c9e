/*
 * Pins down how otherPage turns the URL of a shown search page into the URL and offset of the page
 * after or before it. Each table row goes through one parameterized test, which compares both
 * results, since the offset is reported separately from the position written into the URL. The
 * rows cover the paging key of each dialect, the stop at zero and the caps on very large numbers.
 */
#include <gtest/gtest.h>

#include <limits>

#include "search/search_paging.h"

namespace plexar {
namespace {

// As a limit it moves offset 40 only to 10040, a step of 10000. As a shown offset it counts as
// 999999999999999, so a step of 5 gives 1000000000000004.
constexpr std::int64_t kLargestInteger = std::numeric_limits<std::int64_t>::max();

struct PagingCase {
    const char* name;
    std::string url;
    // Counts only when the URL names no position: with offset=40 in the URL and 0 here, the next
    // page of 20 starts at 60.
    std::int64_t shownOffset;
    // Without a limit the step is 20, even where the URL itself says limit=5.
    std::optional<std::int64_t> limit;
    bool previous;
    std::optional<EntityType> type;
    std::string expectedUrl;
    // Counts from zero in every dialect, so the QuickBooks STARTPOSITION 11 goes with offset 10.
    std::int64_t expectedOffset;
};

class OtherPage : public ::testing::TestWithParam<PagingCase> {};

TEST_P(OtherPage, CarriesOneOffsetInTheDialectsKey)
{
    const PagingCase& c = GetParam();
    const PageRequest page = otherPage(c.url, c.shownOffset, c.limit, c.previous, c.type);
    EXPECT_EQ(page.url, c.expectedUrl);
    EXPECT_EQ(page.offset, c.expectedOffset);
}

// An offset already in the URL is replaced where it stands, so that the URL never carries two;
// otherwise it is appended, except that STARTPOSITION goes before MAXRESULTS.
const PagingCase kPagingCases[] = {
    {"oracle_next_from_first", "h/po?&limit=20", 0, 20, false, EntityType::oracleCloud, "h/po?&limit=20&offset=20", 20},
    {"oracle_previous_from_first_stays", "h/po?&limit=20", 0, 20, true, EntityType::oracleCloud,
     "h/po?&limit=20&offset=0", 0},
    {"oracle_next_replaces_offset", "h/po?&limit=20&offset=40", 40, 20, false, EntityType::oracleEBS,
     "h/po?&limit=20&offset=60", 60},
    {"oracle_previous_not_below_zero", "h/po?&limit=20&offset=10", 10, 20, true, EntityType::oracleCloud,
     "h/po?&limit=20&offset=0", 0},
    {"offset_read_from_the_url", "h/po?&limit=20&offset=40", 0, 20, false, EntityType::oracleCloud,
     "h/po?&limit=20&offset=60", 60},
    {"no_limit_pages_by_twenty", "h/po?&limit=5", 0, std::nullopt, false, EntityType::oracleCloud,
     "h/po?&limit=5&offset=20", 20},
    {"sap_skip", "h/A?$top=20", 20, 20, false, EntityType::sapHanaCloud, "h/A?$top=20&$skip=40", 40},
    {"dynamics_skip", "h/data/Items?$top=5&$skip=5", 5, 5, true, EntityType::msDynamics,
     "h/data/Items?$top=5&$skip=0", 0},
    {"service_now_offset", "h/incident?&sysparm_limit=5", 0, 5, false, EntityType::serviceNow,
     "h/incident?&sysparm_limit=5&sysparm_offset=5", 5},
    {"sales_force_clause", "h/query?q=SELECT+FIELDS(ALL)+from+Account+limit 5", 0, 5, false, EntityType::salesForce,
     "h/query?q=SELECT+FIELDS(ALL)+from+Account+limit 5+OFFSET+5", 5},
    {"quick_books_counts_from_one_before_the_page_size", "h/query?query=SELECT+*+from+Item+STARTPOSITION+6+MAXRESULTS+5",
     5, 5, false, EntityType::quickBooks, "h/query?query=SELECT+*+from+Item+STARTPOSITION+11+MAXRESULTS+5", 10},
    {"quick_books_position_written_before_the_page_size", "h/query?query=SELECT+*+from+Item+MAXRESULTS+5", 0, 5,
     false, EntityType::quickBooks, "h/query?query=SELECT+*+from+Item+STARTPOSITION+6+MAXRESULTS+5", 5},
    {"what_follows_the_offset_stays", "h/po?&offset=40&limit=20", 40, 20, false, EntityType::oracleCloud,
     "h/po?&offset=60&limit=20", 60},
    // Page sizes and offsets from stored searches and replies cannot overflow the arithmetic.
    {"largest_limit_pages_by_the_largest_page", "h/po?&limit=20&offset=40", 40, kLargestInteger, false,
     EntityType::oracleCloud, "h/po?&limit=20&offset=10040", 10040},
    {"largest_limit_back_to_the_first_page", "h/po?&limit=20&offset=40", 40, kLargestInteger, true,
     EntityType::oracleCloud, "h/po?&limit=20&offset=0", 0},
    {"largest_limit_quick_books", "h/query?query=SELECT+*+from+Item+STARTPOSITION+999999999999999", 0,
     kLargestInteger - 1, false, EntityType::quickBooks,
     "h/query?query=SELECT+*+from+Item+STARTPOSITION+1000000000009999", 1000000000009998},
    {"largest_shown_offset", "h/incident?&sysparm_limit=5", kLargestInteger, 5, false, EntityType::serviceNow,
     "h/incident?&sysparm_limit=5&sysparm_offset=1000000000000004", 1000000000000004},
};

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Dialects, OtherPage, ::testing::ValuesIn(kPagingCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plexar
