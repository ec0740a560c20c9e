#pragma once
// Where the search screens change their layout with the width they are given, and how a
// section of the search form is titled.
#include <string>
#include <string_view>

namespace plexar {

// The search form lays its fields out in wrapping rows above 600; at 600 or less, in one
// column. The result screen's app bar shows its buttons above 600, else one menu.
inline bool searchFormIsWide(double width) { return width > 600; }
inline bool resultAppBarIsWide(double width) { return width > 600; }
// The result list shows the record beside the list above 900.
inline bool resultListIsWide(double width) { return width > 900; }

// The section name with its first character upper-cased and the rest lower-cased:
// "DEFAULT" shows as "Default".
std::string searchSectionTitle(std::string_view sectionName);

}  // namespace plexar
