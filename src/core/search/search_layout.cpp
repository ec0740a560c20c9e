/*
 * Lower-cases the whole section name first, then raises its first character, so any input casing
 * gives the same heading.
 */
#include "search/search_layout.h"

#include <cctype>

#include "util/text_basics.h"

namespace plexar {

std::string searchSectionTitle(std::string_view sectionName)
{
    std::string title = toLowerText(sectionName);
    // front() needs a non-empty string, and toupper needs a value in unsigned char range.
    if (!title.empty())
        title.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(title.front())));
    return title;
}

}  // namespace plexar
