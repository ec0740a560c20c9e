/*
 * Builds the heading of one report tab from the shared title list and the rows the tab holds. The
 * title is picked by the tab's index and shortened; the count comes from the live search or,
 * failing that, from the stored rows.
 */
#include "output/report_tab_heading.h"
#include "util/bounded_json.h"

namespace plexar {
namespace {

constexpr std::size_t kTitleLimit = 20;

std::size_t rowCountOf(const MenuAndSearchResult& tab)
{
    // A search without rows does not end the matter: the stored rows of a saved query are still
    // tried.
    if (tab.searchResultService && tab.searchResultService->searchResult &&
        tab.searchResultService->searchResult->hasRows())
        return tab.searchResultService->searchResult->items->size();
    if (tab.savedSearchResult && tab.savedSearchResult->resultItems) {
        const Json stored = boundedJsonOrDiscarded(*tab.savedSearchResult->resultItems);
        if (stored.is_array())
            return stored.size();
    }
    return 0;
}

}  // namespace

ReportTabHeading reportTabHeading(const MenuAndSearchResult& tab, std::size_t index)
{
    std::string title;
    if (tab.reportTitle && index < tab.reportTitle->size())
        title = (*tab.reportTitle)[index].value_or("");
    // Cut on a character boundary, so a title in any script stays valid text.
    std::size_t characters = 0;
    std::size_t end = 0;
    // Each pass takes a lead byte and the UTF-8 continuation bytes (10xxxxxx) after it as one
    // character, so 21 two-byte letters are cut to 20 letters, which is 40 bytes.
    while (end < title.size() && characters < kTitleLimit) {
        ++end;
        while (end < title.size() && (static_cast<unsigned char>(title[end]) & 0xC0) == 0x80)
            ++end;
        ++characters;
    }
    title.resize(end);
    return {std::move(title), rowCountOf(tab)};
}

}  // namespace plexar
