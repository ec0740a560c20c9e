/*
 * Judges a field's name and its shown text apart, without any state.
 */
#include "form/title_fields.h"

#include "util/text_basics.h"

namespace plexar {
namespace {

constexpr std::size_t kShortestTitleName = 3;

}  // namespace

bool namesATitleField(std::string_view name)
{
    // The length is tested first: front() and the substr below rely on it.
    if (name.size() < kShortestTitleName || name.front() == '@')
        return false;
    return toLowerText(name.substr(name.size() - 2)) != "id";
}

bool isTitleText(std::string_view text, std::size_t longest)
{
    return !text.empty() && text.size() <= longest;
}

}  // namespace plexar
