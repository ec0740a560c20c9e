#pragma once
// The module buttons a dashboard tab enables, by code, with their order numbers.
#include "definition/tab_content_list.h"

namespace plexar {

inline constexpr TabContentKind kNavigationListKind{"NavigationList", "enabledButtons"};
using NavigationList = TabContentList<kNavigationListKind>;

}  // namespace plexar
