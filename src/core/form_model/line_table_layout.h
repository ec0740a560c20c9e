#pragma once
// What the line collection of a many-row tab draws, made on the core worker from the tab's
// line documents: the columns, and for each row its title, one cell per column (the field
// control's description, registered in the row's line document) and its row menus.
#include <optional>
#include <string>
#include <vector>

#include "definition/app_instance.h"
#include "definition/menu_path.h"
#include "form/form_header.h"
#include "form/form_header_snapshot.h"
#include "form_model/child_line_menu.h"
#include "form_model/form_section_layout.h"
#include "form_model/view_documents.h"

namespace plexar {

struct LineColumn {
    std::string name;
    std::string label;
    bool hidden = false;  // a field the configuration hides: a column no one sees
};

struct LineRowLayout {
    std::string title;                         // "LineSeq 1 - ..."
    std::vector<std::optional<CellLayout>> cells;  // one per column; none for a hidden field
    std::vector<ChildLineMenuEntry> listMenu;       // the list view's row menu
    Json values = Json::object();                   // the line document's data
    bool startsOpen = false;                        // the list view's panel opened last, or every one expanded
    DocumentId documents = kNoDocument;  // where the row's edits go (its line document), found on the worker
    FormHeaderSnapshot lineSnapshot;  // the line document as it was drawn
};

struct LineTableLayout {
    std::vector<LineColumn> columns;
    std::vector<LineRowLayout> rows;  // one per line document, in order
    bool hideRowActions = false;
    std::optional<std::size_t> rowToType;  // the row just added, opened for typing

    // The columns follow the tab's definition when it lists fields, else the keys of the
    // first line's data; the back-end's bookkeeping entries are never columns. Each row's
    // cells come from its own line document; its edits go where the tab's go (`tab`), to
    // the line document, numbered in `documents`. The row panel the tab's page opened last
    // starts open; the line added last is the row to type into.
    static LineTableLayout of(const CellSources& sources, FormHeader& tabDocument, const std::string& tabName,
                              const std::optional<AppInstance>& appInstance, bool hideRowActions,
                              const FieldDocuments& tab, ViewDocuments& documents);

    // The one row a record's step form walks: the record's own document (`record`'s, numbered
    // in `documents`), with a cell per field of its field list (else its definition's), in
    // that order, and no row actions.
    static LineTableLayout ofRecord(const CellSources& sources, const FieldDocuments& record, const Json& row,
                                    const std::string& tabName, const std::optional<AppInstance>& appInstance,
                                    ViewDocuments& documents);
};

}  // namespace plexar
