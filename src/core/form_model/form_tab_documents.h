#pragma once
// Which document a tab of an open form shows: the record itself on "Basics" and
// "Actions" (with the entity's configured actions), one child collection on every other
// tab, loaded on first display and kept in the record's child forms. Runs on the core
// worker: loading a child may read the back-end, and the documents of the open tabs are
// recorded in the form screen's open forms.
#include "definition/app_instance.h"
#include "form/form_header.h"
#include "form/open_forms.h"
#include "util/enums.h"
#include "util/result.h"

namespace plexar {

struct RestCloudParts;

class FormTabDocuments final {
public:
    FormTabDocuments() = delete;

    // A new record whose header is not saved yet keeps its child tabs waiting.
    static bool isHeaderPending(const FormHeader& form);

    // Why a child tab reads nothing: the record was saved, but the program holds no address
    // of it (the create's answer named none it could take), so rows that live under the
    // record cannot be asked for. None where the tab holds its rows already, or they have
    // an address of their own, or the record is new or a local one.
    static std::optional<std::string> unreadableChild(const FormHeader& form, const FormTabTitle& title);

    // The link of a child tab's data: "A_<path>" for SAP HANA cloud, "<entity path>-<path>"
    // for Oracle Cloud, else the path.
    static std::string childLink(const FormHeader& form, const std::string& path);

    // The document of the tab, or none when a child tab has nothing to show yet; the
    // document found is recorded in `openForms` under the tab's name. The form's actions
    // are read from the parts' local tables, a child tab's data with the parts. Fails when
    // the tab's data cannot be read.
    static Result<FormHeaderPtr> documentFor(const RestCloudParts& parts, const FormHeaderPtr& form, const FormTabTitle& title,
                                             const std::optional<AppInstance>& appInstance, bool headerPending,
                                             OpenForms& openForms);

private:
    static Result<FormHeaderPtr> loadChild(const RestCloudParts& parts, const FormHeaderPtr& form, const std::string& path,
                                           const std::optional<AppInstance>& appInstance);
};

}  // namespace plexar
