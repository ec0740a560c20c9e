/*
 * Brings the record links' output from the core worker to the window in two ways. Calls that go
 * through onScreenAndWait hold the worker until their job has run, so these jobs may refer to the
 * caller's locals; the bottom sheet and the closing of a progress pop-up go through runOnScreen
 * and borrow nothing from the caller's stack. The screen is held by a QPointer, so a form page
 * closed meanwhile is noticed instead of touched.
 */
#include "ui/form_screen/screen_link_navigator.h"

#include <QDialog>

#include "ui/common/argb_color.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/on_screen.h"
#include "ui/dialogs/qor_dialog.h"

namespace plexar {
namespace {

// Closes its own pop-up, once, on the window's thread; a pop-up already gone is left alone.
class DialogProgressPopup final : public ProgressPopup {
public:
    explicit DialogProgressPopup(QPointer<QDialog> dialog) : _dialog(std::move(dialog)) {}
    ~DialogProgressPopup() override { close(); }

    void close() override
    {
        // A caller may close the pop-up early and then drop the handle, whose destructor closes it
        // again; the flag lets the first call through and turns the second into nothing.
        if (_closed)
            return;
        _closed = true;
        runOnScreen(_dialog, [](QDialog& dialog) {
            dialog.close();
            dialog.deleteLater();
        });
    }

private:
    QPointer<QDialog> _dialog;
    bool _closed = false;
};

}  // namespace

ScreenLinkNavigator::ScreenLinkNavigator(const ScreenContext& screens, QWidget* screen)
    : _screens(screens), _screen(screen)
{
}

void ScreenLinkNavigator::onScreenAndWait(const std::function<void(QWidget*)>& job)
{
    runOnScreenAndWait(_screen, [&](QWidget& screen) { job(&screen); });
}

std::unique_ptr<ProgressPopup> ScreenLinkNavigator::openProgress()
{
    QPointer<QDialog> dialog;
    // For a gone screen the job does not run and `dialog` stays null; the caller still gets a
    // handle.
    onScreenAndWait([&](QWidget* screen) { dialog = QorDialog::showProgressPopUp(screen); });
    return std::make_unique<DialogProgressPopup>(dialog);
}

void ScreenLinkNavigator::showFileSaved(const std::filesystem::path& path)
{
    const QString text = QStringLiteral("File is saved to ") + QString::fromStdString(path.string());
    onScreenAndWait([&](QWidget* screen) {
        QorDialog::showDialogMessage(screen, text, nullptr, QStringLiteral("File DownLoad"));
    });
}

void ScreenLinkNavigator::showListMessage(const Json& values)
{
    onScreenAndWait([&](QWidget* screen) { QorDialog::showListMessage(screen, values, _screens.colorScheme()); });
}

void ScreenLinkNavigator::showBottomSheet(const std::string& message, Argb color)
{
    // The text and the screens are copied because this call may return before the sheet is drawn.
    runOnScreen(_screen, [screens = _screens, text = QString::fromStdString(message), color](QWidget& screen) {
        plexar::showBottomSheet(screens.look(), &screen, text, BottomSheetOptions{.color = toQColor(color)});
    });
}

void ScreenLinkNavigator::showDialogMessage(const std::string& title, const std::string& message)
{
    onScreenAndWait([&](QWidget* screen) {
        QorDialog::showDialogMessage(screen, QString::fromStdString(message), nullptr, QString::fromStdString(title));
    });
}

}  // namespace plexar
