#pragma once
// A frame source for scanner tests: cameras as the test lists them, and still images sent
// as frames when the test says so. ScopedFrameSource hands one to every scanner page made
// in its scope; stillBarcodes() draws QR codes side by side with ZXing's writer.
#include <QImage>
#include <QPainter>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <optional>
#include <string>
#include <vector>

#include "platform/frame_source.h"
#include "ui/common/screen_application.h"

namespace plexar::test {

class StillFrameSource final : public FrameSource {
public:
    StillFrameSource(std::vector<CameraDescription> cameras, bool opens) : _cameras(std::move(cameras)), _opens(opens) {}

    std::vector<CameraDescription> cameras() const override { return _cameras; }
    bool start(std::size_t index) override
    {
        started = index;
        return _opens;
    }
    void stop() override { started.reset(); }
    void show(const QImage& frame) { emit frameArrived(frame); }

    std::optional<std::size_t> started;

private:
    std::vector<CameraDescription> _cameras;
    bool _opens;
};

class ScopedFrameSource {
public:
    explicit ScopedFrameSource(std::vector<CameraDescription> cameras, bool opens = true)
        : _previous(ScreenApplication::instance().frameSources())
    {
        ScreenApplication::instance().frameSources() = [this, cameras, opens] {
            auto source = std::make_unique<StillFrameSource>(cameras, opens);
            last = source.get();
            return source;
        };
    }
    ~ScopedFrameSource() { ScreenApplication::instance().frameSources() = _previous; }
    ScopedFrameSource(const ScopedFrameSource&) = delete;
    ScopedFrameSource& operator=(const ScopedFrameSource&) = delete;

    StillFrameSource* last = nullptr;  // the source of the page made last

private:
    FrameSourceFactory _previous;
};

// A white 640 x 480 frame with one QR code per text, left to right.
inline QImage stillBarcodes(const std::vector<std::string>& texts)
{
    constexpr int kSide = 200;
    QImage frame(640, 480, QImage::Format_RGB32);
    frame.fill(Qt::white);
    QPainter painter(&frame);
    int left = 20;
    for (const std::string& text : texts) {
        const ZXing::BitMatrix matrix =
            ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).setMargin(0).encode(text, kSide, kSide);
        for (int y = 0; y < matrix.height(); ++y) {
            for (int x = 0; x < matrix.width(); ++x) {
                if (matrix.get(x, y))
                    painter.fillRect(left + x, 140 + y, 1, 1, Qt::black);
            }
        }
        left += kSide + 60;
    }
    return frame;
}

}  // namespace plexar::test
