#pragma once
// Runs one link of a loaded record and returns what came back, for the link button to
// show. Five roads: a local update of the Business Central company settings, a query of
// a local table, a GET for the SAP back-ends, an action request (the URL and body depend
// on the back-end) and a GET of a child or self link, which may bring a file.
// Runs on the core worker; it shows nothing except the dialog of a downloaded file.
#include <optional>
#include <string>

#include "definition/app_instance.h"
#include "form/form_header.h"
#include "form_links/link_navigator.h"
#include "util/enums.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class Session;

struct HrefLink {
    std::string link;                        // the button's href
    std::optional<AppInstance> appInstance;  // else the session's instance of the record's type
    FormHeaderPtr formHeader;                // the record that carries the link
    HrefLinkAction action = HrefLinkAction::get;
    HrefLinkType linkType = HrefLinkType::child;
};

// A map (keys "error", "message", "items" are read; any other map is a record), the rows
// of a local query, or none (an action that got no reply, an empty local-query link).
using HrefLinkResult = std::optional<Json>;

class HrefLinkActions final {
public:
    HrefLinkActions() = delete;

    // Any reply status outside 2xx gives "error": "Action Message : " + body + " " (the
    // status when the body is empty) and none of the reply's data. A failed exchange gives
    // its error text under "error". Fails for a failed local update or query, a SAP reply
    // that is not JSON, and a record without definition when no instance is given.
    static Result<HrefLinkResult> completeHrefLinkAction(Session& session, const HrefLink& request,
                                                         LinkNavigator& navigator);

    static constexpr const char* kActionCompleted = "Action is successfully completed ";
    static constexpr const char* kFileSaved = "File is saved to ";
};

}  // namespace plexar
