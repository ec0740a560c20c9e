#include "platform/barcode_recognizer.h"

#include <ZXing/ReadBarcode.h>
#include <algorithm>

namespace plexar {
namespace {

BoxF boxAround(const ZXing::Position& corners)
{
    BoxF box{double(corners[0].x), double(corners[0].y), double(corners[0].x), double(corners[0].y)};
    for (const auto& corner : corners) {
        box.left = std::min(box.left, double(corner.x));
        box.top = std::min(box.top, double(corner.y));
        box.right = std::max(box.right, double(corner.x));
        box.bottom = std::max(box.bottom, double(corner.y));
    }
    return box;
}

// The frame's luminance. 32-bit frames (what camera frames become) are converted here, which
// costs a fraction of Qt's general conversion; other formats go through Qt.
QImage greyOf(const QImage& frame)
{
    const auto format = frame.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return frame.convertToFormat(QImage::Format_Grayscale8);
    QImage grey(frame.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < frame.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        uchar* out = grey.scanLine(y);
        for (int x = 0; x < frame.width(); ++x)
            out[x] = ZXing::RGBToLum(qRed(in[x]), qGreen(in[x]), qBlue(in[x]));
    }
    return grey;
}

std::vector<RecognisedBarcode> barcodesOf(const QImage& frame)
{
    const QImage grey = greyOf(frame);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    std::vector<RecognisedBarcode> barcodes;
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, ZXing::DecodeHints().setTryHarder(true))) {
        if (result.isValid())
            barcodes.push_back({result.text(), boxAround(result.position())});
    }
    return barcodes;
}

}  // namespace

// The reading library reports a frame it cannot take by throwing; that stays here.
Result<std::vector<RecognisedBarcode>> recogniseBarcodes(const QImage& frame)
{
    return resultOf([&frame] { return barcodesOf(frame); });
}

}  // namespace plexar
