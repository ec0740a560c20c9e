#pragma once
// What the card of one result row shows: a title made of at most two short, telling
// fields of the row and one body line per field, each value shown by its words. List
// values and the back-end's own bookkeeping entries are left out of both.
#include <optional>
#include <string>
#include <vector>

#include "definition/menu_form_field.h"
#include "util/enums.h"
#include "util/json.h"

namespace plexar {

struct ResultCardLine {
    std::string name;
    std::string value;  // empty for an absent value
    bool operator==(const ResultCardLine&) const = default;
};

struct ResultCard {
    // "Name : value | " for the first title field, "Name : value  " for the second.
    std::string title;
    std::vector<ResultCardLine> lines;
};

// A field the configuration of an entity offers to title its cards, named by its label.
struct CardTitleField {
    std::string name;
    std::string label;
    bool operator==(const CardTitleField&) const = default;
};

// The shown form fields, in the configuration's order, whose names could title a card:
// the configuration puts a record's number or name among its first fields, where a reply
// may put any bookkeeping field first.
std::vector<CardTitleField> cardTitleFieldsOf(const std::vector<MenuFormField>& formFields);

// A title field has a name of 3 or more characters that neither ends in "id" (any case)
// nor starts with "@", and a value whose shown text (its words, util/date_texts.h) is
// not empty and shorter than 40 characters. The configured fields the row carries title
// the card first, by their labels; the row's own fields fill the rest, in the row's order
// and by their names in capital words. The bookkeeping of the system of `type` is neither
// title nor line.
ResultCard resultCardOf(const Json& row, const std::vector<CardTitleField>& configured = {},
                        std::optional<EntityType> type = std::nullopt);

}  // namespace plexar
