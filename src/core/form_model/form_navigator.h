#pragma once
// What the form commands ask of the screen: confirmations, bottom sheets, snack bars and
// closing the topmost page. The form screen implements it with its dialogs; tests record
// the calls and answer the confirmations. Form messages go to the session's form messages,
// which the screen already listens to.
#include <optional>
#include <string>

#include "definition/app_instance.h"
#include "util/argb.h"
#include "util/enums.h"

namespace plexar {

class FormNavigator {
public:
    virtual ~FormNavigator() = default;

    // A modal question; the answer decides what follows.
    virtual UserAction confirmAction(const std::string& title, const std::string& message,
                                     const std::string& yesLabel = "Yes", const std::string& noLabel = "No") = 0;
    // A persistent sheet at the bottom of the page (the theme's colour when none is given),
    // with a spinner when `loading`; closeTopPage() closes the latest one.
    virtual void showBottomSheet(const std::string& message, std::optional<Argb> color = std::nullopt,
                                 bool loading = false) = 0;
    virtual void showSnackBar(const std::string& message, Argb color) = 0;
    virtual void closeTopPage() = 0;
    // The delete dialog of a back-end record: asks, sends the DELETE of `link` through the
    // instance's client on "Yes" and shows the answer (a failure without an instance).
    virtual void showDelete(const std::optional<AppInstance>& appInstance, const std::string& link) = 0;
    // Keeps the open form in the dock of pinned forms.
    virtual void pinToDock() = 0;
};

}  // namespace plexar
