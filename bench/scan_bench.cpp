// Reading the barcodes of one 640 x 480 camera frame holding two QR codes, against bare
// ZXing on the same frame already in grey.
#include <QGuiApplication>
#include <ZXing/ReadBarcode.h>
#include <benchmark/benchmark.h>

#include "platform/barcode_recognizer.h"
#include "support/still_barcodes.h"

namespace plexar {
namespace {

// The local static is filled on the first call and kept for the whole run, so both benchmarks read
// the very same pixels.
const QImage& frame()
{
    static const QImage still = test::stillBarcodes({"PALLET-0042", "LOT-7"});
    return still;
}

void recogniseFrame(benchmark::State& state)
{
    for (auto _ : state) {
        const auto barcodes = recogniseBarcodes(frame());
        if (!barcodes || barcodes->size() != 2)
            state.SkipWithError("expected two barcodes");
        benchmark::DoNotOptimize(barcodes);
    }
}
BENCHMARK(recogniseFrame)->Unit(benchmark::kMillisecond);

void bareZXingOnGrey(benchmark::State& state)
{
    const QImage grey = frame().convertToFormat(QImage::Format_Grayscale8);
    // The view only points into the pixels of `grey`, which therefore has to outlive it. The line
    // stride is passed because QImage pads each scan line to a multiple of four bytes, so it can
    // be larger than the width.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    for (auto _ : state) {
        const auto results = ZXing::ReadBarcodes(view, ZXing::DecodeHints().setTryHarder(true));
        if (results.size() != 2)
            state.SkipWithError("expected two barcodes");
        benchmark::DoNotOptimize(results);
    }
}
BENCHMARK(bareZXingOnGrey)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plexar

int main(int argc, char** argv)
{
    // The application object comes first and takes the Qt options it knows out of argc and argv,
    // which leaves the rest for the benchmark library to parse.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
