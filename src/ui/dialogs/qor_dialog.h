#pragma once
// The one place where the program opens modal dialogs: short messages, yes/no
// confirmations, the list of server messages, the progress pop-up, the list-of-values
// picker, the delete of a back-end record and the dialogs that host whole screens.
// Each operation opens its dialog over `parent` and returns once it is closed, except
// the progress pop-up, which stays open until its caller closes it.
#include <QString>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/definition/app_instance.h"
#include "core/definition/menu_form_field.h"
#include "core/form/form_header.h"
#include "core/util/enums.h"
#include "core/util/json.h"
#include "ui/common/screen_context.h"

class QDialog;
class QWidget;

namespace plexar {

struct ColorScheme;
struct ScreenLook;

class QorDialog final {
public:
    QorDialog() = delete;

    // Shows `child` in place of the message when given. Titled `titleMessage`, else
    // "Action Message"; its one button "Ok" closes it. Always UserAction::No.
    static UserAction showDialogMessage(QWidget* parent, const QString& message, QWidget* child = nullptr,
                                        std::optional<QString> titleMessage = std::nullopt);

    // What the yes choice does to the user's work.
    enum class YesChoice {
        plain,         // yes drawn green, no deep orange
        discardsWork,  // yes drawn as the destructive choice, no the default and focused one,
                       // so that Return, like Esc, keeps the work
    };

    // Yes only when the yes button closed the dialog; any other close is No.
    static UserAction confirmAction(QWidget* parent, const QString& title, const QString& message,
                                    const QString& yesLabel = QStringLiteral("Yes"),
                                    const QString& noLabel = QStringLiteral("No"),
                                    YesChoice yesChoice = YesChoice::plain);

    // One key/value row per entry of the map, in its order, as selectable text; its
    // "Close" button in the header colour of `scheme`.
    static void showListMessage(QWidget* parent, const Json& map, const ColorScheme& scheme);

    // Opens the "Fetching Data" pop-up and returns at once; the caller closes it. A
    // missing, empty or "null" message shows the default text.
    static QDialog* showProgressPopUp(QWidget* parent, std::optional<QString> message = std::nullopt);

    // Asks, sends the delete of `href` on the worker and shows the server's answer.
    static void showDelete(const ScreenContext& screens, std::optional<AppInstance> appInstance, QWidget* parent,
                           const std::string& href);

    // Hosts a screen of another part of the program: any screen as it is, the search
    // screen of an entity, a record form (under an app bar of `look` titled `name`, whose
    // back arrow closes the dialog as a screen's bar does) and the lines of a form tab
    // (titled by lineFormTitle, with a "Close" button in the header colour of `scheme`).
    // Each returns the dialog's result code.
    static int showScreen(QWidget* parent, QWidget* screen);
    static int showSearchScreen(QWidget* parent, QWidget* searchScreen);
    static int showForm(QWidget* parent, QWidget* formScreen, const QString& name, const ScreenLook& look);
    static int showLineForm(QWidget* parent, QWidget* linesScreen, const std::optional<QString>& name,
                            const FormHeader& formHeader, const ColorScheme& scheme);
    // `name`, else the entity path of the form header's entity definition.
    static QString lineFormTitle(const std::optional<QString>& name, const FormHeader& formHeader);
};

}  // namespace plexar
