#pragma once
// What a section view draws for a data key that stands for record links: spacers, link
// buttons, upload rows and panels of an embedded child collection. The screen draws them;
// the core decides which and with what.
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "definition/app_instance.h"
#include "definition/menu_path.h"
#include "form/form_header.h"
#include "form/open_forms.h"
#include "form_links/form_button_element.h"
#include "form_model/child_line_menu.h"
#include "session/page_state.h"

namespace plexar {

// Where the parts are asked for: the record, its enclosing document, the tab and menu.
struct RecordLinkContext {
    std::optional<AppInstance> appInstance{};
    FormHeaderPtr formHeader{};        // the record's document
    FormHeaderPtr parentFormHeader{};  // the document of the enclosing form
    std::shared_ptr<const MenuPath> menuPath{};
    FormTabTitle formTabTitle{};
    std::shared_ptr<PageState> page{};  // of the form screen showing the record
    std::shared_ptr<const OpenForms> openForms{};  // of that screen
};

struct LinkSpacer {
    int height = 0;  // 0: an empty part of no size
    bool operator==(const LinkSpacer&) const = default;
};

// A link button: the link a FormButtonElement is made from, pressed in the record's
// documents (RecordLinks::pressParams).
struct LinkButton {
    FormButtonElement::Link link;
};

// A row that picks a file and sends it to `href`.
struct UploadRow {
    std::string href;
};

// An expandable panel listing the rows of a child collection.
struct CollectionPanel {
    std::string collectionKey;  // where the collection is found (ChildCollections::collectionOf)
    std::string name;
    std::string title;  // the last "_" part of the name, capitalised at its humps
    std::vector<std::string> rowTitles;  // one per line document of the collection
    std::vector<Json> rows{};              // the values of each row
    std::vector<std::vector<ChildLineMenuEntry>> rowMenus{};  // the menu leading each row
};

using LinkPart = std::variant<LinkSpacer, LinkButton, UploadRow, CollectionPanel>;
using LinkParts = std::vector<LinkPart>;

}  // namespace plexar
