/*
 * Checks how camera frames become one scanned value and how the boxes of the barcodes are placed
 * on the screen. A frame is claimed with acceptFrame and given back by recognised or
 * recognitionFailed; while one is claimed, and after a value has been found, further frames are
 * refused. newScan clears the value and opens reading again. The overlay, mapping and camera tests
 * need no scanner state.
 */
#include "scanner/barcode_scanner_state.h"

#include <gtest/gtest.h>

#include "scanner/camera_choice.h"

namespace plexar {
namespace {

const RecognisedBarcode kFirst{"4006381333931", {10, 10, 110, 60}};
const RecognisedBarcode kSecond{"ORDER-77", {200, 20, 300, 80}};
constexpr SizeF kFrame{640, 480};

TEST(BarcodeScannerState, TheLastBarcodeOfAFrameWinsAndEveryBoxIsKept)
{
    BarcodeScannerState state;
    ASSERT_TRUE(state.acceptFrame());
    EXPECT_FALSE(state.acceptFrame());  // one frame at a time: the next is dropped
    state.recognised({kFirst, kSecond}, kFrame, ImageRotation::rotation90deg);
    EXPECT_EQ(state.scannedValue(), "ORDER-77");
    EXPECT_TRUE(state.valueFound());
    ASSERT_TRUE(state.overlay());
    EXPECT_EQ(state.overlay()->barcodes.size(), 2u);
    EXPECT_EQ(state.overlay()->rotation, ImageRotation::rotation90deg);
}

TEST(BarcodeScannerState, FramesAreIgnoredUntilNew)
{
    BarcodeScannerState state;
    ASSERT_TRUE(state.acceptFrame());
    state.recognised({kFirst}, kFrame, ImageRotation::rotation0deg);
    EXPECT_FALSE(state.acceptFrame());
    EXPECT_EQ(state.scannedValue(), "4006381333931");

    state.newScan();
    EXPECT_EQ(state.scannedValue(), "");
    ASSERT_TRUE(state.acceptFrame());
    state.recognised({}, kFrame, ImageRotation::rotation0deg);  // nothing found: reading goes on
    EXPECT_FALSE(state.valueFound());
    EXPECT_TRUE(state.overlay()->barcodes.empty());
    ASSERT_TRUE(state.acceptFrame());
    // A failed recognition has to release the claimed frame too, or acceptFrame would go on
    // refusing and the scan would stall.
    state.recognitionFailed();
    EXPECT_TRUE(state.acceptFrame());
}

TEST(BarcodeOverlay, IsDrawnAgainOnlyForAnotherSizeOrOtherBarcodes)
{
    const BarcodeOverlay shown{{kFirst}, kFrame};
    EXPECT_FALSE((BarcodeOverlay{{kFirst}, kFrame}).needsRepaintAfter(shown));
    EXPECT_TRUE((BarcodeOverlay{{kFirst}, {320, 240}}).needsRepaintAfter(shown));
    EXPECT_TRUE((BarcodeOverlay{{kFirst, kSecond}, kFrame}).needsRepaintAfter(shown));
}

struct MappingCase {
    const char* name;
    int sensorOrientation;
    // Upright, x is scaled by 200/100 = 2 and y by 300/50 = 6, so (40, 25) becomes (80, 150). On
    // its side the image's width and height swap, giving 200/50 = 4 and 300/100 = 3, so it becomes
    // (160, 75). At 270 degrees x is also taken from the right edge: 200 - 0 = 200 and 200 - 160 =
    // 40, which leaves the left value larger than the right.
    BoxF expected;
};

// A 100 x 50 image on a 200 x 300 canvas; the box (0, 10) - (40, 25).
const MappingCase kMappings[] = {
    {"upright", 0, {0, 60, 80, 150}},
    {"upside_down", 180, {0, 60, 80, 150}},
    {"on_its_side", 90, {0, 30, 160, 75}},
    {"mirrored_on_its_side", 270, {200, 30, 40, 75}},
    {"unknown_orientation_counts_as_upright", 45, {0, 60, 80, 150}},
};

class OverlayMapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(OverlayMapping, MapsImageCoordinatesOntoTheCanvas)
{
    const auto rotation = rotationFromSensorOrientation(GetParam().sensorOrientation);
    EXPECT_EQ(mapToCanvas({0, 10, 40, 25}, rotation, {200, 300}, {100, 50}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rotations, OverlayMapping, ::testing::ValuesIn(kMappings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LiveCamera, TheLastBackFacingCameraElseTheFirst)
{
    using enum LensDirection;
    EXPECT_EQ(liveCameraIndex({{"a", front}, {"b", back}, {"c", back}}), 2u);
    EXPECT_EQ(liveCameraIndex({{"a", back}, {"b", front}}), 0u);
    EXPECT_EQ(liveCameraIndex({{"a", front}, {"b", external}}), 0u);
    // An empty list gives 0 as well, so a caller has to know that there is a camera before using
    // the index.
    EXPECT_EQ(liveCameraIndex({}), 0u);
}

}  // namespace
}  // namespace plexar
