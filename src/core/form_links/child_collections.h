#pragma once
// The child collection a record link leads to, when it is already loaded: found in the
// record's child forms, its line documents' or its parent's, turned into line documents
// and a panel of rows.
#include <optional>
#include <string>

#include "form/form_header.h"
#include "form_links/link_navigator.h"
#include "form_links/link_parts.h"
#include "form_model/child_line_menu.h"

namespace plexar {

class ChildCollections final {
public:
    ChildCollections() = delete;

    static constexpr const char* kInvalidFormTitle = "Invalid Form Data";
    static constexpr const char* kInvalidFormMessage =
        "Can't open the form in a separate screen.\nContact your admin or create an issue on GitHub!";

    // The collection held under `key`. A new record takes its own collection only when both
    // stand for the same line the user added; a collection with fewer than two data entries
    // is looked for further, in the line documents (the last holding the key wins), else in
    // the parent, whose collection is taken unless both stand for different added lines.
    static FormHeaderPtr findCollection(const FormHeader& document, const FormHeader* parent, const std::string& key);
    // The collection held under `key` for the context's record, found as above.
    static FormHeaderPtr collectionOf(const RecordLinkContext& context, const std::string& key);

    // Appends the panel of the collection under `key`, when it holds data, titled `title`
    // (none: the last "_" part of `name`); the collection's line documents are made anew,
    // one per row.
    static void addButtonChildElements(const RecordLinkContext& context, const std::string& key,
                                       const std::string& name, LinkParts& output,
                                       std::optional<std::string> title = std::nullopt);

    // The menu leading a row of the collection's panel. It holds on to the context's menu
    // path: use it while the context lives.
    static ActionForFormLines rowMenu(const RecordLinkContext& context, const FormHeaderPtr& collection,
                                      const Json& row);

    // The rows of a collection: its "items" when that is a list, else its data as one row.
    static Json rowsOf(const FormHeader& collection);

    // "<Capital Words of the key> - <value> " from the first entry that can title a card
    // (form/title_fields.h: not an identifier, a short text to show) and is no list;
    // "" without one. The row comes without the service's bookkeeping.
    static std::string rowTitle(const Json& row);

    // The document the panel's "open in a separate screen" button shows: the last child
    // form whose definition's menu path code is `name`, else the record itself. Without
    // instance, parent or menu path it shows "Invalid Form Data" and gives none.
    static FormHeaderPtr separateScreenDocument(const RecordLinkContext& context, const std::string& name,
                                                LinkNavigator& navigator);
};

}  // namespace plexar
