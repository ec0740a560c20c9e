#pragma once
// The rows a form tab shows and the body that shows them: the rows under the document's
// "items", its own data as one row, or for the "Actions" tab one row of action links; the
// attachment links of each row split from its other links; and the choice between the
// read-only page, the one-record body and the many-row body.
#include <optional>
#include <string>

#include "form/form_header.h"
#include "util/json.h"
#include "util/enum_traits.h"

namespace plexar {

PLEXAR_ENUM(TabBodyKind, noElements, nonFormPage, singleEntity, multipleEntity);

// What a tab draws: the kind of body and the rows it is given.
struct TabBody {
    TabBodyKind kind = TabBodyKind::noElements;
    Json rows = Json::array();
    std::string noElementsText;  // "No elements defined for <tab>"
    bool withTableMargin = false;  // a document shown as a table sits inside a margin of 16
    bool refreshedFromBtn = false;

    bool operator==(const TabBody&) const = default;
};

class TabRows final {
public:
    TabRows() = delete;

    // The tab's rows: a list, or null when the tab has none.
    static Json getAndSetItems(const FormHeader* formHeader, const FormTabTitle& formTabTitle);
    // Moves each row's links whose "group" is "attachment" to "attachments"; a row that has
    // "attachments" already is left alone. Throws std::invalid_argument for a link that is
    // not a map.
    static void addAttachment(Json& rows);
};

}  // namespace plexar
