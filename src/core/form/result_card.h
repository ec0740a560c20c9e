#pragma once
// What the card of one result row shows: a title made of at most two short, telling
// fields of the row and one body line per field, each value shown by its words and named
// by the form's label where the configuration has one. List values and the back-end's
// own bookkeeping entries are left out of both.
#include <optional>
#include <string>
#include <vector>

#include "definition/menu_form_field.h"
#include "util/enums.h"
#include "util/json.h"

namespace plexar {

struct ResultCardLine {
    std::string name;   // of the field in the row
    std::string value;  // empty for an absent value
    std::string label;  // what the user reads for the field
    bool operator==(const ResultCardLine&) const = default;
};

struct ResultCard {
    // "Label : value | " for the first title field, "Label : value  " for the second.
    std::string title;
    std::vector<ResultCardLine> titleFields;  // the fields of the title, in its order
    std::vector<ResultCardLine> lines;
};

// A field of the configuration of an entity, named by its label; `titles` when it may
// title a card (shown, and named like a title field, form/title_fields.h).
struct CardField {
    std::string name;
    std::string label;
    bool titles = true;
    bool operator==(const CardField&) const = default;
};

// The form fields in the configuration's order, each with its label (its name in capital
// words where it has none). Those that may title a card come first in a card's title: the
// configuration puts a record's number or name among its first fields, where a reply may
// put any bookkeeping field first.
std::vector<CardField> cardFieldsOf(const std::vector<MenuFormField>& formFields);

// A title field has a name of 3 or more characters that neither ends in "id" (any case)
// nor starts with "@", and a value whose shown text (its words, util/date_texts.h) is
// not empty and shorter than 40 characters. The configured fields the row carries title
// the card first; the row's own fields fill the rest, in the row's order. Title and lines
// name a field by its configured label, else by its name in capital words. The
// bookkeeping of the system of `type` is neither title nor line.
ResultCard resultCardOf(const Json& row, const std::vector<CardField>& configured = {},
                        std::optional<EntityType> type = std::nullopt);

}  // namespace plexar
