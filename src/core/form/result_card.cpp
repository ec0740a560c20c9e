/*
 * Builds a card in two passes over one row: the configured fields are tried for the title first,
 * in their own order, then each entry of the row becomes a body line and may fill a title place
 * still free. Both passes drop lists and bookkeeping by the same test and add to one CardTitle,
 * which is moved into the card at the end. A row that is not an object gives an empty card.
 */
#include "form/result_card.h"

#include <algorithm>

#include "backend/backend_system.h"
#include "form/title_fields.h"
#include "session/session.h"
#include "util/date_texts.h"
#include "util/identifier_labels.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

constexpr std::size_t kTitleFields = 2;
constexpr std::size_t kLongestTitleValue = 39;

bool isCardLine(const BackendSystem& system, const std::string& name, const Json& value)
{
    return !value.is_array() && !system.isBookkeeping(name, value);
}

bool titlesACard(const std::string& text)
{
    return isTitleText(text, kLongestTitleValue);
}

std::string capitalWordsOf(const std::string& name)
{
    return std::string(trimText(getCapitalWords(name).value_or(name)));
}

// Up to two fields, "Label : value | Label : value  ".
class CardTitle {
public:
    bool full() const { return _fields.size() == kTitleFields; }
    void add(ResultCardLine field)
    {
        // The separator is chosen before the field is stored, so an empty list marks the first
        // field: Order 45, then Name Bolt, gives "Order : 45 | Name : Bolt  ".
        _text += field.label + " : " + field.value + (_fields.empty() ? " | " : "  ");
        _fields.push_back(std::move(field));
    }
    void into(ResultCard& card) &&
    {
        card.title = std::move(_text);
        card.titleFields = std::move(_fields);
    }

private:
    std::string _text;
    std::vector<ResultCardLine> _fields;
};

const CardField* configuredField(const std::vector<CardField>& configured, const std::string& name)
{
    const auto found = std::ranges::find(configured, name, &CardField::name);
    return found == configured.end() ? nullptr : &*found;
}

}  // namespace

std::vector<CardField> cardFieldsOf(const std::vector<MenuFormField>& formFields)
{
    std::vector<CardField> fields;
    for (const MenuFormField& field : formFields) {
        const std::string label(trimText(field.label.value_or("")));
        // The label is trimmed before this test, so one of blanks alone counts as none.
        fields.push_back({field.name, label.empty() ? capitalWordsOf(field.name) : label,
                          !field.isHidden.value_or(false) && namesATitleField(field.name)});
    }
    return fields;
}

ResultCard resultCardOf(const Json& row, const std::vector<CardField>& configured, std::optional<EntityType> type)
{
    ResultCard card;
    if (!row.is_object())
        return card;
    const BackendSystem& system = backendSystemOf(type);
    CardTitle title;
    std::vector<std::string> taken;
    for (const CardField& field : configured) {
        const auto found = row.find(field.name);
        // A configured field that the row lacks is passed over without using up a title place.
        if (!field.titles || title.full() || found == row.end() || !isCardLine(system, field.name, *found))
            continue;
        if (std::string text = shownValueText(*found); titlesACard(text)) {
            title.add({field.name, std::move(text), field.label});
            taken.push_back(field.name);
        }
    }
    for (const auto& [name, value] : row.items()) {
        if (!isCardLine(system, name, value))
            continue;
        const CardField* field = configuredField(configured, name);
        ResultCardLine line{name, shownValueText(value), field ? field->label : capitalWordsOf(name)};
        const bool untaken = std::ranges::find(taken, name) == taken.end();
        // `taken` keeps a field that titled the card in the first pass from titling it again; it
        // still gets its body line. The title takes a copy, because the line itself is moved away
        // just below.
        if (!title.full() && untaken && namesATitleField(name) && titlesACard(line.value))
            title.add(line);
        card.lines.push_back(std::move(line));
    }
    std::move(title).into(card);
    return card;
}

}  // namespace plexar
