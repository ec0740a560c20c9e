/*
 * Scans a barcode into an input, by a click on a tool button or by F9 in the input. An event
 * filter turns the key into a click, so both ways run the handler set in connectScanner, which
 * opens the scan dialog and passes the text to the caller's fill function only when there is one.
 */
#include "ui/fields/scan_input.h"

#include <QEvent>
#include <QKeyEvent>
#include <QToolButton>
#include <optional>

#include "platform/frame_source.h"
#include "ui/common/screen_application.h"
#include "ui/dialogs/qor_dialog.h"
#include "ui/fields/text_field_with_scanner.h"
#include "ui/scanner/barcode_scan.h"

namespace plexar {
namespace {

constexpr Qt::Key kScanKey = Qt::Key_F9;

// Presses the camera button for F9 in the input, where a camera is there to scan with.
class ScanKey final : public QObject {
public:
    // The button owns the filter, so the filter never outlives the button it clicks.
    ScanKey(QToolButton& button, QWidget& input) : QObject(&button), _button(button)
    {
        input.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Without a camera, or with a modifier held, the key goes on to the input; a click without
        // a camera shows a message instead.
        if (key->key() != kScanKey || key->modifiers() != Qt::NoModifier || !cameraAvailable(ScreenApplication::instance().frameSources()))
            return false;
        _button.click();
        return true;
    }

private:
    QToolButton& _button;
};

// The scanned text; none without a camera or when the page ends without a value.
std::optional<QString> scanForInput(QWidget* parent)
{
    if (!cameraAvailable(ScreenApplication::instance().frameSources())) {
        QorDialog::showDialogMessage(parent, QString::fromUtf8(TextFieldWithScanner::kScanMessage), nullptr,
                                     QString::fromUtf8(TextFieldWithScanner::kScanTitle));
        return std::nullopt;
    }
    auto scanned = BarcodeScan::scanInDialog(parent);
    if (!scanned || scanned->isEmpty())
        return std::nullopt;
    return scanned;
}

}  // namespace

void connectScanner(QToolButton& button, QWidget& input, std::function<void(const QString&)> fill)
{
    // A click leaves the keyboard focus in the input.
    button.setFocusPolicy(Qt::NoFocus);
    button.setToolTip(QObject::tr("Scan (F9)"));
    new ScanKey(button, input);
    // With the input as context, its destruction ends the connection, so a later click does not
    // use the captured reference.
    QObject::connect(&button, &QToolButton::clicked, &input, [&input, fill = std::move(fill)] {
        if (const auto scanned = scanForInput(&input))
            fill(*scanned);
    });
}

}  // namespace plexar
