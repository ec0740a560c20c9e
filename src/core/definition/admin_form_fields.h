#pragma once
// Building blocks of the administration forms of the local configuration tables: each
// form is one MenuFormField per column, laid out from the column lists of the table's
// record. Nothing is cached: every call makes new fields.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "definition/generic_entity.h"
#include "definition/menu_form_field.h"
#include "util/result.h"

namespace plexar {

using FormFields = std::vector<MenuFormField>;

// A field named after the column, labelled and described with its capital words;
// every other value null.
MenuFormField columnFormField(std::string_view column);

// The form of a record's table: per column, required / read-only / check-box as the
// record's lists say (independently of each other), and "icon" gets the icon-name
// list with input kind select.
FormFields recordFormFields(const std::vector<std::string>& columns, const GenericEntity& record);

// The form of a table with one required column and some read-only ones: "icon" offers
// the icon names and every input kind is left to the form.
FormFields markedFormFields(const std::vector<std::string>& columns, std::string_view required,
                            std::initializer_list<std::string_view> readOnly);

// Runs a form builder and turns anything it throws into the operation's error.
Result<FormFields> guardedForm(const std::function<FormFields()>& build);

}  // namespace plexar
