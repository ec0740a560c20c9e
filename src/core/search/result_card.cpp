#include "search/result_card.h"

#include "fields/date_texts.h"
#include "state/global_states.h"
#include "util/identifier_labels.h"
#include "util/service_keys.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

constexpr std::size_t kTitleFields = 2;
constexpr std::size_t kShortestTitleName = 3;
constexpr std::size_t kLongestTitleValue = 39;

bool namesATitleField(const std::string& name)
{
    if (name.size() < kShortestTitleName || name.front() == '@')
        return false;
    return toLowerText(name.substr(name.size() - 2)) != "id";
}

}  // namespace

ResultCard resultCardOf(const Json& row)
{
    ResultCard card;
    if (!row.is_object())
        return card;
    std::size_t titleFields = 0;
    for (const auto& [name, value] : row.items()) {
        if (value.is_array() || isServiceEntry(name, value))
            continue;
        const std::string text = value.is_null() ? std::string() : shownValueText(value);
        if (titleFields < kTitleFields && namesATitleField(name) && !text.empty()
            && text.size() <= kLongestTitleValue) {
            card.title += std::string(trimText(getCapitalWords(name).value_or(name))) + " : " + text
                          + (titleFields == 0 ? " | " : "  ");
            ++titleFields;
        }
        card.lines.push_back({name, text});
    }
    return card;
}

}  // namespace plexar
