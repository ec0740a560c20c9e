#pragma once
// The saved queries a dashboard tab enables, by code, with their order numbers; also the
// stored form of a report definition's sources.
#include "definition/tab_content_list.h"

namespace plexar {

inline constexpr TabContentKind kSavedSearchResultListKind{"SavedSearchResultList", "enabledQueries"};
using SavedSearchResultList = TabContentList<kSavedSearchResultListKind>;

}  // namespace plexar
