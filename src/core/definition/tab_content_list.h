#pragma once
// The content of a dashboard tab: a tab name and an ordered map from the codes the tab
// enables (module buttons, charts or saved queries) to their order numbers. Each kind
// is stored as the JSON text
//   {"<ListName>": {"tabName": …, "<enabledKey>": {"<code>": <order>, …}}}
// NavigationList, ChartList and SavedSearchResultList are the three kinds.
#include <optional>
#include <string>
#include <string_view>

#include "util/json.h"

namespace plexar {

class Log;

struct TabContentKind {
    std::string_view listName;    // also the default tab name
    std::string_view enabledKey;  // the member holding the enabled map
};

struct TabContentData {
    std::optional<std::string> tabName;
    std::optional<Json> enabled;        // code -> order number; none until read
    Json otherMembers = Json::object();  // members this program does not interpret, kept

    bool operator==(const TabContentData&) const = default;
};

// The content of a stored text. A missing, empty, non-JSON or misshapen text (an order
// number that is not a whole number, for one) gives the default content: the list's name
// as tab name and no enabled map. Non-JSON and misshapen texts are written to `log`.
TabContentData readTabContent(const TabContentKind& kind, std::string_view text, const Log& log);
// The stored shape; a missing tab name or enabled map is written as null.
Json writeTabContent(const TabContentKind& kind, const TabContentData& content);

template <const TabContentKind& Kind>
struct TabContentList : TabContentData {
    TabContentList() { tabName = std::string(Kind.listName); }

    static TabContentList fromString(std::string_view text, const Log& log)
    {
        TabContentList list;
        static_cast<TabContentData&>(list) = readTabContent(Kind, text, log);
        return list;
    }

    Json toJson() const { return writeTabContent(Kind, *this); }
};

}  // namespace plexar
