/*
 * Ties a camera button to a text input, so that a click or a key press in the input scans a text
 * for it. connectScanner prepares the button and adds a ScanKey, which turns the key into a click;
 * both ways therefore run the same handler, which scans and passes the text to `fill`.
 */
#include "ui/field_widgets/scan_input.h"

#include <QEvent>
#include <QKeyEvent>
#include <QToolButton>
#include <optional>

#include "platform/frame_source.h"
#include "ui/common/screen_context.h"
#include "ui/dialogs/qor_dialog.h"
#include "ui/field_widgets/text_field_with_scanner.h"
#include "ui/scanner_view/barcode_scan.h"

namespace plexar {
namespace {

constexpr Qt::Key kScanKey = Qt::Key_F9;

// Presses the camera button for F9 in the input, where a camera is there to scan with.
class ScanKey final : public QObject {
public:
    // As the button's child the filter is deleted with it, so _button stays valid. The cameras are
    // held by reference and have to outlive the button.
    ScanKey(const FrameSourceFactory& cameras, QToolButton& button, QWidget& input)
        : QObject(&button), _cameras(cameras), _button(button)
    {
        input.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Without a camera, or with a modifier held, the key goes on to the input as usual.
        if (key->key() != kScanKey || key->modifiers() != Qt::NoModifier || !cameraAvailable(_cameras))
            return false;
        _button.click();
        return true;
    }

private:
    const FrameSourceFactory& _cameras;
    QToolButton& _button;
};

// The scanned text; none without a camera or when the page ends without a value.
std::optional<QString> scanForInput(const ScreenContext& screens, QWidget* parent)
{
    if (!cameraAvailable(screens.frameSources())) {
        QorDialog::showDialogMessage(parent, QString::fromUtf8(TextFieldWithScanner::kScanMessage), nullptr,
                                     QString::fromUtf8(TextFieldWithScanner::kScanTitle));
        return std::nullopt;
    }
    auto scanned = BarcodeScan::scanInDialog(screens, parent);
    if (!scanned || scanned->isEmpty())
        return std::nullopt;
    return scanned;
}

}  // namespace

void connectScanner(const ScreenContext& screens, QToolButton& button, QWidget& input,
                    std::function<void(const QString&)> fill)
{
    button.setFocusPolicy(Qt::NoFocus);
    button.setToolTip(QObject::tr("Scan (F9)"));
    new ScanKey(screens.frameSources(), button, input);
    // The input is the connection's context: when it is deleted the connection ends, so the
    // captured reference isn't used afterwards.
    QObject::connect(&button, &QToolButton::clicked, &input, [screens, &input, fill = std::move(fill)] {
        if (const auto scanned = scanForInput(screens, &input))
            fill(*scanned);
    });
}

}  // namespace plexar
