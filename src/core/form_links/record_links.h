#pragma once
// The screen parts that stand for a record's navigation: a "FileUrl", a map with a
// "link", an Oracle-style "links" list (self, child, action and upload links) or an SAP
// navigation property ({"__deferred": {"uri": ...}}). Each link becomes a link button
// (FormButtonElement), an upload row, and the panel of its child collection when that is
// already loaded.
#include <optional>
#include <string>

#include "form_links/link_parts.h"
#include "util/json.h"

namespace plexar {

class RecordLinks final {
public:
    RecordLinks() = delete;

    // The parts for the data key and its value; a 32 high spacer leads them. A value that
    // is neither list nor map (except under "FileUrl") gives one empty part.
    static LinkParts getButtonWidgetForLinks(const RecordLinkContext& context,
                                             const std::optional<std::string>& buttonRelType,
                                             const std::string& dataKey, const Json& value);

    // One mode for the whole list, from `buttonRelType`: the first action link of kind
    // "LOCAL_GET" or "collection" (or action type "LOCAL_GET") switches it to "action",
    // where only action links make buttons; otherwise only child links do, and each sets
    // the record's full entity path from the record's own "self" link.
    static void getButtonWidgetForLinksInList(const RecordLinkContext& context, const Json& links,
                                              std::optional<std::string> buttonRelType, LinkParts& output);

    // The parts of a navigation property whose link is deferred (BackendSystem::isDeferredLink):
    // its link button and the panel of its child collection; a spacer for a null value.
    static LinkParts getButtonWidgetForDeferredLink(const RecordLinkContext& context, const std::string& dataKey,
                                                const Json& value);

    // What a press of a link button runs with: the link, in the context's record and the
    // form enclosing it.
    static FormButtonElement::Params pressParams(const RecordLinkContext& context,
                                                 const FormButtonElement::Link& link);
};

}  // namespace plexar
