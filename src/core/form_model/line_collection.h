#pragma once
// What the line collection of a form tab decides before it draws: whether the tab's line
// documents must be rebuilt, the title of a row, the row menus of the list and table
// views, the two buttons that switch a view to the others, and which row panel starts open.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "definition/menu_path.h"
#include "form/form_header.h"
#include "form_model/child_line_menu.h"
#include "session/page_state.h"
#include "util/enums.h"
#include "util/json.h"

namespace plexar {

// A button that switches the collection to another view; `id` keeps it apart from the
// screen's other floating buttons.
struct LineViewSwitch {
    std::string tooltip;
    FormDisplayType target;
    std::string id;

    bool operator==(const LineViewSwitch&) const = default;
};

class LineCollection final {
public:
    LineCollection() = delete;

    // The line documents are rebuilt when there are none, when there is at most one while
    // neither the tab nor its parent is being created, or when their count differs from the
    // number of rows. Otherwise they stay, so edits made in them survive a redraw.
    static bool needsRebuild(const FormHeader& tabDocument, const FormHeader* parentDocument, std::size_t rowCount);

    // Up to two "Label : value" pairs from the row's values, each shown by its words,
    // skipping short keys, keys ending in "id", keys starting with "@", the marks of a row
    // added on the screen, empty values and values over 50 characters; "Item <index>" when
    // nothing usable remains.
    static std::string lineCaption(const Json& formData, std::size_t index);
    // "LineSeq <index + 1> - <caption>"; a new line the service has not made yet
    // (`isNewLine`) without a usable value is "LineSeq <index + 1> - New line".
    static std::string lineTitle(const Json& formData, std::size_t index, bool isNewLine);

    // Brings a row's line document into line with the tab before it is drawn: a fresh copy
    // of the tab's definition, read-only when that allows neither posting nor patching, its
    // field list renewed (kept, with what the user changed, when it covers the definition,
    // else the definition's fields with the disabled marks of the old ones) and the tab's
    // path when it has none.
    static void alignLine(FormHeader& lineDocument, const FormHeader& tabDocument);

    // The row menu of a line, in the list and the table alike; "Post" is there, disabled,
    // only when the tab's definition has a post address.
    static std::vector<ChildLineMenuEntry> listRowMenuEntries(const FormHeader& lineDocument,
                                                              const FormHeader& tabDocument, const MenuPath* menuPath);

    // The two buttons shown with a view, in order.
    static std::vector<LineViewSwitch> viewSwitches(FormDisplayType shown);

    // Row panels: the one the screen's page opened last starts open when a list is drawn
    // again; every opening is remembered in the page. Call these on the core worker.
    static bool panelStartsOpen(const PageState& page, std::size_t index);
    static void panelOpened(PageState& page, std::size_t index);
    // A line added at the end of the rows of `tabDocument`, the tab of that name: its panel
    // opens, and the next drawing of the tab opens it for typing (takeLineToType, once).
    static void lineAdded(PageState& page, const std::string& tabName, const FormHeader& tabDocument);
    static std::optional<std::size_t> takeLineToType(PageState& page, const std::string& tabName);
};

}  // namespace plexar
