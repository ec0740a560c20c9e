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
#include "form/line_identity.h"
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
    // Each row's line finds the line it stood for before (form/line_identity.h: an added
    // line at its place, any other by the record its row names) and keeps its life and what
    // was typed into it. A row new to a tab whose rows the service does not hold yet (the
    // tab or its record is not made yet) is an added line with an id from `issue`; any other
    // is an existing line.
    static void buildFormsForMultipleLines(const GlobalSettings& settings, const AppInstance* appInstance,
                                           FormHeader& formHeader, Json& rows, const FormHeader* parentFormHeader,
                                           const IssueLineId& issue);

    // The row of a line the user adds, known by `id`, joins the end of the tab's "items"
    // (made a list when it is none), and its line document the tab's lines, as an added
    // line; the other lines, and what was typed in them, stay as they are (built first from
    // the rows where they do not match them).
    static void appendAddedLine(const GlobalSettings& settings, const AppInstance* appInstance,
                                FormHeader& formHeader, Json row, const std::string& id,
                                const FormHeader* parentFormHeader, const IssueLineId& issue);

    // One line document holding the given fields (the same objects) and the last map
    // as its form data.
    using FieldOrData = std::variant<MenuFormField, Json>;
    static void buildFormsForMultipleFormFields(const std::vector<FieldOrData>& list, FormHeader& formHeader);

    // Every changed field of the parent copy writes its text into the row.
    static void updateDataUsingExistingParent(const FormHeader* parentCopy, Json& row);
};

}  // namespace plexar
