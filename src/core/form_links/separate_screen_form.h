#pragma once
// The line form a child collection's panel opens in a separate screen: the collection's
// rows over the document the panel stands for, drawn as a many-row tab without row
// actions. Made on the core worker; the screen draws what it is given.
#include <optional>

#include "form_links/link_navigator.h"
#include "form_links/link_parts.h"
#include "form_model/form_screen_view.h"

namespace plexar {

// The tab the dialog shows, with the document's line documents brought into line with the
// rows first; it is a drawing of `documents`, which number the dialog's documents. Without
// instance, parent or menu path the user is told "Invalid Form Data" and there is nothing
// to show; nor is there when the panel's collection is gone. The cells are laid out with
// `sources`.
std::optional<FormTabView> separateScreenForm(const CellSources& sources, const RecordLinkContext& context,
                                              const CollectionPanel& panel, LinkNavigator& navigator,
                                              ViewDocuments& documents);

}  // namespace plexar
