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

}  // namespace

std::vector<RecognisedBarcode> recogniseBarcodes(const QImage& frame)
{
    const QImage grey = frame.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    std::vector<RecognisedBarcode> barcodes;
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, ZXing::DecodeHints().setTryHarder(true))) {
        if (result.isValid())
            barcodes.push_back({result.text(), boxAround(result.position())});
    }
    return barcodes;
}

}  // namespace plexar
