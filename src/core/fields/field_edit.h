#pragma once
// An edit a field control made, as a value: the control keeps its own copy of the field
// for showing it, and hands each edit to the live documents, which it never touches
// itself. applyFieldEdit runs where the documents live (the core worker) and writes the
// edit into the field's definition in the document, the document's data and its change
// record, runs the field's formula and, for a typed item or product, the organisation
// check, which empties the field where its text was written when no organisation is chosen.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <memory>

#include "definition/menu_form_field.h"
#include "form/form_header.h"
#include "form/open_forms.h"
#include "form/validation_rules.h"
#include "session/default_value_tokens.h"
#include "session/page_state.h"

namespace plexar {

class Session;

// What an edit reads: the sources of the keywords of a field's formula, and what the check
// of a typed item looks it up with.
struct FieldEditParts {
    TokenSources tokens;
    ItemLookupParts items;

    // The session's; its services must be installed.
    static FieldEditParts of(Session& session);
};

// The live documents a field's edits land in, with the page and the open forms of the
// screen showing them. Made on the core worker; a screen only hands them back to it.
struct FieldDocuments {
    FormHeaderPtr formHeader{};          // the record the field belongs to
    FormHeaderPtr topLevelFormHeader{};  // the top of the form tree; a search screen's search form
    FormHeaderPtr criteriaFormHeader{};  // a search screen's conditions ("search_criteria")
    std::shared_ptr<PageState> page{};         // of the screen
    std::shared_ptr<OpenForms> openForms{};    // of a form screen; none on a search screen

    // The form enclosing the record, when the record is not the top of the tree itself.
    FormHeaderPtr enclosingFormHeader() const
    {
        return topLevelFormHeader != formHeader ? topLevelFormHeader : nullptr;
    }
};

enum class FieldEditKind {
    leftText,      // the user left a text field; the text is written only when changed
    picked,        // a value picked in a select, date or time field
    switched,      // a switch turned on or off: the definition alone records it
    defaultShown,  // a date field shows its default: the definition and the data take it
};

struct FieldEdit {
    FieldEditKind kind = FieldEditKind::leftText;
    std::string fieldName;                  // key of the value in the document's data
    std::optional<MenuFormField> definition{};  // the field's definition as the control has it
    std::string text;
    bool valueChanged = false;              // the definition is marked changed
    // The field cannot be edited: nothing is written into the documents (its formula
    // still runs, and changes other fields as formulas do).
    bool readOnly = false;
    std::optional<std::string> formName{};  // for the organisation check's reset
    std::optional<std::int64_t> rowIndex{};
};

struct FieldEditOutcome {
    std::optional<std::string> text;         // the field now shows this text
    std::optional<SnackBarMessage> message;  // to show the user
    std::optional<std::string> error;        // a failure for the error handler
    // The record's other fields the edit filled (a pick copies the picked row into them),
    // with the texts they hold now, in field order.
    std::vector<std::pair<std::string, std::string>> otherTexts{};

    bool operator==(const FieldEditOutcome&) const;
};

FieldEditOutcome applyFieldEdit(const FieldEditParts& parts, const FieldEdit& edit, const FieldDocuments& documents);

}  // namespace plexar
