/*
 * Checks a barcode scan page by feeding it still images in place of a camera and reading what it
 * shows and what it ends with. The fixture holds the worker, the screens' parts and the frame
 * source, and a test builds its page on top of them. Frames go in through show(), which returns
 * once recognition has ended, so expectations can follow directly. The end of a page arrives as a
 * signal, which watchEnd() must be connected to before the button that ends the page is clicked.
 */
#include "ui/scanner_view/barcode_scan.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>
#include <set>

#include "support/screenshot.h"
#include "support/still_frame_source.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_launchers.h"
#include "ui/common/screen_navigator.h"
#include "ui/file_browser/notice_card.h"
#include "ui/scanner_view/barcode_scanner_view.h"
#include "ui/scanner_view/camera_view.h"

namespace plexar {
namespace {

using enum LensDirection;

class BarcodeScanTest : public ::testing::Test {
protected:
    // Shows a still frame and lets its recognition end.
    void show(BarcodeScannerView& view, const QImage& frame)
    {
        cameras.last->show(frame);
        view.finishRecognition();
    }

    // What the page ends with, once it ended: the value, or none.
    using Ending = std::optional<std::optional<QString>>;
    // The nested optional keeps three outcomes apart: outer empty means not ended yet, outer set
    // with inner empty means ended without a value, both set means ended with that text. A later
    // end overwrites an earlier one.
    static std::shared_ptr<Ending> watchEnd(BarcodeScan& page)
    {
        auto ending = std::make_shared<Ending>();
        // The lambda holds its own share of the record, so the signal can still write to it if the
        // caller drops its pointer.
        QObject::connect(&page, &BarcodeScan::finished, [ending](const std::optional<QString>& value) { *ending = value; });
        return ending;
    }

    CoreWorker worker{test::session()};
    test::TestScreens screens;
    // Declared after screens because it is built from screens.parts, and so it is also destroyed
    // before them.
    test::ScopedFrameSource cameras{screens.parts, {{"front", front}, {"rear wide", back}, {"rear tele", back}}};
};

TEST_F(BarcodeScanTest, AFrameWithTwoBarcodesGivesTheSecondValueAndTwoBoxes)
{
    BarcodeScan page(screens.on(worker));
    page.resize(720, 760);
    BarcodeScannerView* view = page.scannerView();
    ASSERT_TRUE(view);
    // Counted from 0, "front" is 0, "rear wide" 1 and "rear tele" 2, so a page that took the first
    // back-facing camera would give 1.
    EXPECT_EQ(cameras.last->started, 2u);  // the last back-facing camera
    page.show();

    show(*view, test::stillBarcodes({"PALLET-0042", "LOT-7"}));
    const auto& overlay = view->cameraView()->overlay();
    ASSERT_TRUE(overlay);
    ASSERT_EQ(overlay->barcodes.size(), 2u);
    // Compared as a set because the order in which the two codes are recognised is left open. The
    // scanned value is then checked against whichever code came second.
    std::set<std::string> values{overlay->barcodes[0].displayValue, overlay->barcodes[1].displayValue};
    EXPECT_EQ(values, (std::set<std::string>{"PALLET-0042", "LOT-7"}));
    EXPECT_EQ(view->state().scannedValue(), overlay->barcodes[1].displayValue);
    EXPECT_EQ(view->valueLabel()->text(), "Scanned Value : " + QString::fromStdString(overlay->barcodes[1].displayValue));
    QCoreApplication::sendPostedEvents();  // the camera area's height, set when shown, is laid out
    test::saveScreenshot(page, QStringLiteral("barcode_scan_two_codes"));
}

TEST_F(BarcodeScanTest, FramesAreIgnoredUntilNewAndSelectGivesTheValue)
{
    BarcodeScan page(screens.on(worker));
    BarcodeScannerView* view = page.scannerView();
    ASSERT_TRUE(view);
    const auto ending = watchEnd(page);
    view->button("Select")->click();
    // An end without a value would not compare equal to this, since the inner optional must hold a
    // text, even an empty one.
    EXPECT_EQ(*ending, std::optional<QString>(QString()));  // nothing scanned: the empty text

    show(*view, test::stillBarcodes({"FIRST"}));
    // "FIRST" is already held, so this frame must change neither the value nor the boxes until New
    // is clicked.
    show(*view, test::stillBarcodes({"SECOND"}));
    EXPECT_EQ(view->state().scannedValue(), "FIRST");
    EXPECT_EQ(view->cameraView()->overlay()->barcodes.front().displayValue, "FIRST");

    view->button("New")->click();
    EXPECT_EQ(view->valueLabel()->text(), "Scanned Value : ");
    show(*view, test::stillBarcodes({"SECOND"}));
    page.findChild<QToolButton*>("scanBack")->click();  // the back arrow closes with the value
    EXPECT_EQ(*ending, std::optional<QString>("SECOND"));
}

TEST_F(BarcodeScanTest, TheCameraAreaTakesItsShareOfTheWindowHeight)
{
    BarcodeScan page(screens.on(worker));
    // Sized before it is shown, so the camera area's height is worked out from 1000: 600 at the
    // start is a share of 60 percent.
    page.resize(720, 1000);
    page.show();
    BarcodeScannerView* view = page.scannerView();
    EXPECT_EQ(view->viewHeight(), 600);
    // Small is 30 percent and Large 90. Standard comes last so that it has to bring the height
    // back from 900 instead of matching the starting value. The first pair is spelled out so that
    // the list's element type can be deduced.
    for (const auto& [button, height] : {std::pair{"Small", 300}, {"Large", 900}, {"Standard", 600}}) {
        view->button(button)->click();
        EXPECT_EQ(view->viewHeight(), height) << button;
    }
}

TEST_F(BarcodeScanTest, WithoutACameraThePageSaysSoAndEndsWithoutAValue)
{
    for (const bool present : {false, true}) {
        // Takes the place of the fixture's cameras while in scope. With an empty list there is no
        // camera to pick; with one rear camera there is, but it fails to open, which gives the
        // other message. Declared before the page, it outlives it.
        test::ScopedFrameSource broken(screens.parts,
                                       present ? std::vector<CameraDescription>{{"rear", back}}
                                               : std::vector<CameraDescription>{},
                                       /*opens*/ false);
        BarcodeScan page(screens.on(worker));
        EXPECT_FALSE(page.scannerView());
        auto* card = page.findChild<NoticeCard*>();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->message(), present ? BarcodeScan::kCameraFailed : BarcodeScan::kNoCamera);
        const auto ending = watchEnd(page);
        page.findChild<QToolButton*>("scanBack")->click();
        // The in_place form builds a set outer optional around an empty inner one; a plain
        // Ending() would mean that the page has not ended.
        EXPECT_EQ(*ending, Ending(std::in_place));  // ended, without a value
        if (!present) {
            page.resize(720, 500);
            page.show();
            QCoreApplication::sendPostedEvents();
            test::saveScreenshot(page, QStringLiteral("barcode_scan_no_camera"));
        }
    }
}

TEST_F(BarcodeScanTest, TheDrawerPageRemovesItselfWhenItEnds)
{
    ScreenNavigator navigator;
    navigator.push([] { return new QWidget; });
    // The cast gives null if the launcher made another kind of screen, and the assertion then
    // stops the test before the page is used.
    auto* page =
        qobject_cast<BarcodeScan*>(navigator.push([&] { return screens.launchers.barcodeScan(screens.on(worker)); }));
    ASSERT_TRUE(page);
    // The page takes itself off the navigator during this click, so the pointer is not used
    // afterwards. The depth falls from 2 to 1 without events being processed in between.
    page->scannerView()->button("Select")->click();
    EXPECT_EQ(navigator.depth(), 1);
}

}  // namespace
}  // namespace plexar
