#pragma once
// The barcode scanning page: it asks the frame source for the computer's cameras and
// shows the scanner, or, without a camera (or when it cannot be started), says so and
// offers only the way back. It ends with the scanned value, possibly empty, or with none
// when the user leaves the page without a camera.
//
//   screen:   navigator->push([&] { return BarcodeScan::asPage(screens); });   // pops itself
//   field:    if (auto value = BarcodeScan::scanInDialog(screens, this)) ...
#include <QWidget>
#include <memory>
#include <optional>

#include "ui/common/screen_context.h"

namespace plexar {

class BarcodeScannerView;
class FrameSource;

class BarcodeScan final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kNoCamera = "No camera was found on this computer. Connect a camera to scan barcodes.";
    static constexpr const char* kCameraFailed = "The camera could not be started.";

    explicit BarcodeScan(const ScreenContext& screens, QWidget* parent = nullptr);
    ~BarcodeScan() override;

    // None when the page shows that there is no camera.
    BarcodeScannerView* scannerView() const { return _scanner; }

    // The page for a screen navigator: it removes itself when it ends.
    static BarcodeScan* asPage(const ScreenContext& screens);
    // The page in a modal dialog; the value it ended with, none when it ended without.
    static std::optional<QString> scanInDialog(const ScreenContext& screens, QWidget* parent);

signals:
    void finished(const std::optional<QString>& value);

private:
    QWidget* buildNoCamera(const QString& message);

    ScreenContext _screens;
    std::unique_ptr<FrameSource> _source;
    BarcodeScannerView* _scanner = nullptr;
};

}  // namespace plexar
