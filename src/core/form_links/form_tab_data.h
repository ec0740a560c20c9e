#pragma once
// What the tabs of an open form load beyond the record itself: the child collection of a
// child or reference tab (fetched once, then kept in the form's child forms) and the
// actions configured locally for the "Actions" tab. Runs on the core worker; the tab
// shows a spinner meanwhile.
#include <optional>
#include <string>

#include "backend/lov/lov_preload_queue.h"
#include "definition/app_instance.h"
#include "form/form_header.h"
#include "util/enums.h"

namespace plexar {

// The child document a child or reference tab shows. Without child data the tab shows
// the pending-header card; after a failed load the form goes back to its first tab.
struct ChildTabData {
    FormHeaderPtr child;
    bool hasChildData = true;
    bool backToFirstTab = false;
};

class FormTabData final {
public:
    FormTabData() = delete;

    static constexpr const char* kPendingHeader =
        "Pending unsaved changes on basic tab.\nSave header/basic tab data to view line details.";

    // Whether the child tabs of a new record wait for its header to be saved: a record in
    // create mode whose definition is not submitted as one form.
    static bool isHeaderPending(const FormHeader& document);

    // The link of a child tab's data: "A_<path>" for SAP HANA cloud, "<entity path>-<path>"
    // for Oracle Cloud, else the path.
    static std::string childLinkOf(const FormHeader& document, const std::string& path);

    // The child document of the tab: the one held under `path` (else `name`) when it holds
    // data, else the one under `path` after its data has been loaded (none when the form
    // holds no child there). The document's view mode becomes the tab's.
    static FormHeaderPtr getDataForOthersTab(const FormHeaderPtr& document, const std::string& path,
                                             const std::string& name, FormViewMode tabViewMode,
                                             const std::optional<AppInstance>& appInstance,
                                             LovPreloadQueue& lovQueue);

    // The tab's child document: none while the record's header is pending, else the
    // loaded one (getDataForOthersTab with the title's path and name).
    static ChildTabData getAllCloudElementForOtherTabs(const FormHeaderPtr& document, bool headerPending,
                                                       const FormTabTitle& title, FormViewMode tabViewMode,
                                                       const std::optional<AppInstance>& appInstance,
                                                       LovPreloadQueue& lovQueue);

    // The document's actions become the action headers assigned to its entity path, in
    // assignment order; without any assignment it keeps the actions it was loaded with.
    static void updateFormActions(FormHeader& document);
};

}  // namespace plexar
