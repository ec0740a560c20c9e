#pragma once
// The view model of one form tab: it builds the tab's body from the tab document and
// publishes ShowFormState values to the tab's screen part. Line menus, line actions and
// link buttons rebuild the tab through it (getFormWidget, then a publishing operation).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "definition/app_instance.h"
#include "definition/menu_path.h"
#include "form/form_header.h"
#include "form_model/tab_rows.h"
#include "util/enum_traits.h"
#include "util/subscribers.h"

namespace plexar {

PLEXAR_ENUM(ShowFormStateKind, initial, loading, loaded, error, refresh, updated, fetchingNewData,
            fetchingNewDataCompleted, fetchingNewDataError);

struct ShowFormState {
    ShowFormStateKind kind = ShowFormStateKind::initial;
    std::shared_ptr<const TabBody> formWidget;
    std::string message;  // updated: the message; fetchingNewDataError and error: the error
    std::uint64_t serial = 0;  // tells apart states that equal only themselves

    // Initial, loading, error and refresh are single values; loaded states are equal with
    // equal bodies; every other state equals only itself.
    bool operator==(const ShowFormState& other) const;
};

class ShowFormCubit {
public:
    using Subscriber = Subscribers<ShowFormState>::Subscriber;

    struct Params {
        std::optional<AppInstance> appInstance{};
        FormHeaderPtr formHeader{};
        FormTabTitle formTabTitle{};
        std::shared_ptr<const MenuPath> menuPath{};
        FormHeaderPtr parentFormHeader{};
        ShowFormStateKind initialState = ShowFormStateKind::initial;  // or refresh
    };

    explicit ShowFormCubit(Params params);

    // Publishes loading, then the built body, or the error state with the failure when
    // the build fails.
    void loadForm();
    // Builds and keeps a new body; a failure of the build reaches the caller.
    std::shared_ptr<const TabBody> getFormWidget(bool refreshedFromBtn = false);
    TabBody buildWidget();

    void emitShowFormLoading();
    void emitShowFormLoaded(std::shared_ptr<const TabBody> body);
    void emitShowFormUpdated(std::shared_ptr<const TabBody> body, std::string message);
    void emitShowFormFetchingNewData();
    void emitShowFormFetchingNewDataCompleted(std::shared_ptr<const TabBody> body);
    void emitShowFormFetchingNewDataError(std::shared_ptr<const TabBody> body, std::string error);

    const ShowFormState& state() const { return _state; }
    int subscribe(Subscriber subscriber);
    void unsubscribe(int id);

    const Params& params() const { return _params; }
    std::shared_ptr<const TabBody> formWidget;
    bool isSingleEntity = false;  // once set by a build, kept
    bool refreshedFromBtn = false;

private:
    void publish(ShowFormStateKind kind, std::shared_ptr<const TabBody> body = nullptr, std::string message = {});

    Params _params;
    ShowFormState _state;
    Subscribers<ShowFormState> _subscribers;
    std::uint64_t _nextSerial = 0;
};

}  // namespace plexar
