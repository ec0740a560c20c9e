#pragma once
// The scanner page once a camera is found: the title bar "Scan" whose back arrow closes
// the page with the value, the live camera area, "Scanned Value : ", "Select" and "New",
// and the area sizes "Small", "Standard" and "Large". Frames are recognised off the
// screen thread, one at a time; the frames that arrive meanwhile are dropped.
#include <QFutureWatcher>
#include <QWidget>
#include <optional>
#include <vector>

#include "core/scanner/barcode_scanner_state.h"
#include "core/scanner/camera_choice.h"
#include "core/util/result.h"

class QLabel;
class QPushButton;

namespace plexar {

class CameraView;
struct ColorScheme;
class FrameSource;

class BarcodeScannerView final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kValuePrefix = "Scanned Value : ";

    // Its bar and buttons in the colours of `scheme`.
    BarcodeScannerView(FrameSource& source, std::vector<CameraDescription> cameras, const ColorScheme& scheme,
                       QWidget* parent = nullptr);

    // Recognises one frame unless another is being recognised or a value was found.
    void processImage(const QImage& frame, ImageRotation rotation);
    // Waits for the frame being recognised and applies its outcome (tests, closing).
    void finishRecognition();

    const BarcodeScannerState& state() const { return _state; }
    CameraView* cameraView() const { return _camera; }
    QLabel* valueLabel() const { return _value; }
    QPushButton* button(const QString& text) const;
    // The camera area's height in pixels: its share of the window's height.
    int viewHeight() const;

protected:
    void showEvent(QShowEvent* event) override;

signals:
    // "Select" or the back arrow: the scanned value, possibly empty.
    void closed(const QString& value);

private:
    using Outcome = Result<std::vector<RecognisedBarcode>>;

    QWidget* buildButtons(const ColorScheme& scheme);
    void recognitionDone();
    void setViewHeightFactor(double factor);
    void showValue();

    BarcodeScannerState _state;
    CameraView* _camera;
    QLabel* _value = nullptr;
    QFutureWatcher<Outcome> _recognition;
    SizeF _frameSize;
    ImageRotation _frameRotation = ImageRotation::rotation0deg;
};

}  // namespace plexar
