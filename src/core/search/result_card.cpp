/*
 * Builds the title and body lines of a result card from a JSON row. Title candidates come from two
 * sources: the configured fields, prepared once by cardTitleFieldsOf, and then the row's own
 * fields. Both passes of resultCardOf fill the same CardTitle until it is full, and the second
 * pass also collects the lines. A field used in the title still gets its line in the body.
 */
#include "search/result_card.h"

#include <algorithm>

#include "backend/backend_system.h"
#include "form_model/title_fields.h"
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
    bool full() const { return _fields == kTitleFields; }
    void add(const std::string& label, const std::string& text)
    {
        // The separator depends only on the position, so a title with a single field keeps its
        // trailing bar. Label "Order" with "17", then "Status" with "Open", give "Order : 17 |
        // Status : Open" and two spaces.
        _text += label + " : " + text + (_fields == 0 ? " | " : "  ");
        ++_fields;
    }
    // Moves the text out, so it can be called only on a title that is given up.
    std::string text() && { return std::move(_text); }

private:
    std::string _text;
    std::size_t _fields = 0;
};

}  // namespace

std::vector<CardTitleField> cardTitleFieldsOf(const std::vector<MenuFormField>& formFields)
{
    std::vector<CardTitleField> fields;
    for (const MenuFormField& field : formFields) {
        if (field.isHidden.value_or(false) || !namesATitleField(field.name))
            continue;
        const std::string label(trimText(field.label.value_or("")));
        // A missing or blank label is replaced by the field's name in capital words, so the title
        // does not start with a bare colon.
        fields.push_back({field.name, label.empty() ? capitalWordsOf(field.name) : label});
    }
    return fields;
}

ResultCard resultCardOf(const Json& row, const std::vector<CardTitleField>& configured,
                        std::optional<EntityType> type)
{
    ResultCard card;
    // A row that is no object gives a card with neither title nor lines.
    if (!row.is_object())
        return card;
    const BackendSystem& system = backendSystemOf(type);
    CardTitle title;
    // Names of the configured fields already in the title, kept so that the second pass does not
    // show them there twice.
    std::vector<std::string> taken;
    for (const CardTitleField& field : configured) {
        const auto found = row.find(field.name);
        if (title.full() || found == row.end() || !isCardLine(system, field.name, *found))
            continue;
        // A value that is empty or too long leaves the place free for the next configured field.
        if (const std::string text = shownValueText(*found); titlesACard(text)) {
            title.add(field.label, text);
            taken.push_back(field.name);
        }
    }
    for (const auto& [name, value] : row.items()) {
        if (!isCardLine(system, name, value))
            continue;
        const std::string text = shownValueText(value);
        const bool untaken = std::ranges::find(taken, name) == taken.end();
        // Fields added here need no entry in `taken`, because the loop visits each key of the row
        // once.
        if (!title.full() && untaken && namesATitleField(name) && titlesACard(text))
            title.add(capitalWordsOf(name), text);
        // Added whether or not the field went into the title, and also for empty text, so absent
        // values keep their line.
        card.lines.push_back({name, text});
    }
    card.title = std::move(title).text();
    return card;
}

}  // namespace plexar
