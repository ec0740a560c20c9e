#pragma once
// The press of a record's link button: it shows an already loaded child form, opens a
// blank child form of a request menu, or runs the link and turns the outcome into the
// tab's view (a child document under the link's href, a green message or an orange
// error), published through the tab's ShowFormCubit. A progress pop-up is open for the
// whole press and is closed through its own handle once, whatever the outcome.
// Runs on the core worker.
#include <memory>
#include <optional>
#include <string>

#include "definition/app_instance.h"
#include "definition/menu_path.h"
#include "form/form_header.h"
#include "form_links/link_navigator.h"
#include "form_model/show_form_cubit.h"
#include "util/enums.h"
#include "util/result.h"

namespace plexar {

class LocalDataRepository;
class Session;

class FormButtonElement {
public:
    static constexpr const char* kUnableToComplete = "Unable to complete last request";
    static constexpr const char* kPatchCompleted = "Request successfully completed";
    static constexpr const char* kNoRecords = "No records found";

    // The link a button stands for: plain values, which a screen may hold.
    struct Link {
        std::string name;  // label, key of a child form loaded with the record, path code
        std::string href;  // the link; key of the fetched child document
        HrefLinkType linkType = HrefLinkType::child;
        HrefLinkAction linkAction = HrefLinkAction::get;
        std::optional<AppInstance> appInstance{};
        std::shared_ptr<const MenuPath> menuPath{};
        std::string caption{};  // what the button says, when the link names it itself

        // The caption; without one, the last "_" part of the name, split at its camel-case
        // humps, words capitalised.
        std::string label() const;
    };

    // The link with the live documents it is pressed in.
    struct Params {
        Link link;
        FormHeaderPtr parentFormHeader{};
        FormHeaderPtr formHeader{};  // the record that carries the link
    };

    explicit FormButtonElement(Params params);

    std::string label() const { return _params.link.label(); }

    // The whole press. A failure of the link itself (a local update or query, a record
    // without instance) is returned after the progress pop-up has been closed; nothing
    // closing is published then.
    Result<> onPress(Session& session, ShowFormCubit& cubit, LinkNavigator& navigator);

    const Params& params() const { return _params; }
    // Found by the first press that needs it, then reused.
    const std::shared_ptr<const MenuPath>& childMenuPath() const { return _childMenuPath; }

private:
    bool _completeForExistingChildForm(ShowFormCubit& cubit);
    Result<bool> _completeForProgramRequest(const LocalDataRepository& localTables, ShowFormCubit& cubit);
    Result<> _completeForNoExistingData(Session& session, ShowFormCubit& cubit, LinkNavigator& navigator);
    void _storeChild(const FormHeaderPtr& child);
    Result<FormHeaderPtr> _childDocumentOf(const LocalDataRepository& localTables, Json result);
    Result<std::shared_ptr<const MenuPath>> _getChildMenuPath(const LocalDataRepository& localTables);

    Params _params;
    std::shared_ptr<const MenuPath> _childMenuPath;
};

}  // namespace plexar
