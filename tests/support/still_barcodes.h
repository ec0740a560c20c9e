#pragma once
// Camera frames for scanner tests and benchmarks: stillBarcodes() draws QR codes side by
// side with ZXing's writer.
#include <QImage>
#include <QPainter>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <string>
#include <vector>

namespace plexar::test {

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
