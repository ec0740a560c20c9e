#pragma once
// The line documents of a tab whose data is a list of rows: one document per row, with
// its own copy of the tab's definition, one field per row key, its own form data and cut
// down copies of the tab's child forms. Rebuilding keeps what the user typed: a field the
// user changed in the row's previous line document keeps its text and stays changed, and
// a row value that is empty takes the text of that line. The row's own values are the
// record's, not changes.
#include <variant>
#include <vector>

#include "definition/app_instance.h"
#include "definition/menu_form_field.h"
#include "form/form_header.h"
#include "session/session_state.h"
#include "util/json.h"

namespace plexar {

class LineDocuments final {
public:
    LineDocuments() = delete;

    // Rebuilds `formHeader.formLines` from `rows` (a list of row maps; null entries give no
    // line). Needs the tab document's entity definition: without one no line is built.
    // When the parent document is new, values changed in it are written into the rows.
    //
    // Each line knows its life (form/line_identity.h): added while its row keeps the id of
    // an added line, else existing. The previous line of a row is the one of the same line
    // id: the same added id, "self" link or address. Only when the number of rows did not
    // change does a row without such a match fall back to the line at its position, for
    // what was typed into it.
    static void buildFormsForMultipleLines(const GlobalSettings& settings, const AppInstance* appInstance,
                                           FormHeader& formHeader, Json& rows,
                                           const FormHeader* parentFormHeader);

    // Appends the line document of the last of the tab's "items" when it is the one row
    // without a line yet (a row just added), leaving the other lines, and what was typed
    // in them, as they are. Appends nothing when the rows and the lines do not match so:
    // the tab's lines are then built anew from its rows when it is drawn (LineRows::prepare).
    static void appendLineOfLastRow(const GlobalSettings& settings, const AppInstance* appInstance,
                                    FormHeader& formHeader, const FormHeader* parentFormHeader);

    // One line document holding the given fields (the same objects) and the last map
    // as its form data.
    using FieldOrData = std::variant<MenuFormField, Json>;
    static void buildFormsForMultipleFormFields(const std::vector<FieldOrData>& list, FormHeader& formHeader);

    // Every changed field of the parent copy writes its text into the row.
    static void updateDataUsingExistingParent(const FormHeader* parentCopy, Json& row);
};

}  // namespace plexar
