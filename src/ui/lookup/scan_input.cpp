/*
 * Gets a text for a search input from the camera, opening the scanning dialog only where
 * cameraAvailable() reports a camera.
 */
#include "ui/lookup/scan_input.h"

#include "platform/frame_source.h"
#include "ui/dialogs/qor_dialog.h"
#include "ui/fields/text_field_with_scanner.h"
#include "ui/scanner/barcode_scan.h"

namespace plexar {

std::optional<QString> scanForInput(QWidget* parent)
{
    if (!cameraAvailable()) {
        QorDialog::showDialogMessage(parent, QString::fromUtf8(TextFieldWithScanner::kScanMessage), nullptr,
                                     QString::fromUtf8(TextFieldWithScanner::kScanTitle));
        return std::nullopt;
    }
    auto scanned = BarcodeScan::scanInDialog(parent);
    // An empty scan counts as no scan, so a caller that gets a value can rely on it holding text.
    if (!scanned || scanned->isEmpty())
        return std::nullopt;
    return scanned;
}

}  // namespace plexar
