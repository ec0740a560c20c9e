/*
 * Tests the tile that folds its children away under a header: taps, keys, the animation, the
 * stored open state and the colours. A toggle changes isOpen() at once, while progress() runs
 * between 0 and 1 with the animation, and showsChildren() stays true until a closing tile reaches
 * 0. The tests with a ManualAnimationClock step through that time by hand. With a PageStorage and
 * a key, a tile built again takes up the state of the one before it.
 */
#include "ui/common/widgets/qor_expansion_tile.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "core/session/readable_colors.h"
#include "support/manual_animation_clock.h"
#include "support/screenshot.h"
#include "ui/common/widgets/page_storage.h"

namespace plexar {
namespace {

// Each call makes new labels, so the fields of one call serve one tile. The callback keeps the raw
// pointer to `reported`, which must therefore outlive the tile; with null no callback is set.
QorExpansionTileFields tileFields(bool initiallyExpanded, std::vector<bool>* reported = nullptr)
{
    QorExpansionTileFields fields;
    fields.title = new QLabel(QStringLiteral("Criteria"));
    fields.children = {new QLabel(QStringLiteral("Order number")), new QLabel(QStringLiteral("Supplier"))};
    fields.initiallyExpanded = initiallyExpanded;
    if (reported)
        fields.onExpansionChanged = [reported](bool open) { reported->push_back(open); };
    return fields;
}

TEST(QorExpansionTileTest, InitiallyExpandedShowsChildrenAtOnceAndOneTapClosesWithinTheAnimation)
{
    test::ManualAnimationClock clock;
    std::vector<bool> reported;
    QorExpansionTile tile(tileFields(true, &reported));
    tile.show();
    EXPECT_TRUE(tile.isOpen());
    EXPECT_TRUE(tile.showsChildren());
    // A tile that starts open is at the end of its animation from the beginning.
    EXPECT_EQ(tile.progress(), 1.0);

    QTest::mouseClick(tile.header(), Qt::LeftButton);
    // Exactly one entry: the tap is reported at once with the new state, and starting open was not
    // reported as a change.
    EXPECT_EQ(reported, std::vector<bool>{false});
    EXPECT_FALSE(tile.isOpen());
    EXPECT_TRUE(tile.showsChildren()) << "the block stays while it closes";

    // The two steps of kAnimationMs / 2 add up to the full time only while kAnimationMs is even,
    // since the division drops a remainder.
    clock.advanceBy(std::chrono::milliseconds(QorExpansionTile::kAnimationMs / 2));
    EXPECT_GT(tile.progress(), 0.0);
    EXPECT_LT(tile.progress(), 1.0);
    EXPECT_TRUE(tile.showsChildren());

    clock.advanceBy(std::chrono::milliseconds(QorExpansionTile::kAnimationMs / 2));
    EXPECT_EQ(tile.progress(), 0.0);
    EXPECT_FALSE(tile.showsChildren());
}

TEST(QorExpansionTileTest, PageStorageKeepsTheOpenStateWhenTheTileIsBuiltAgain)
{
    // Declared before the tiles, which hold its address, so it is destroyed after them.
    PageStorage storage;
    auto fields = tileFields(false);
    fields.pageStorage = &storage;
    fields.storageKey = QStringLiteral("criteria");
    auto tile = std::make_unique<QorExpansionTile>(fields);
    EXPECT_FALSE(tile->showsChildren());
    tile->toggle();
    // The tile goes right after the toggle, with no time for the opening to run, so what is stored
    // has to be the open state and not the progress.
    tile.reset();  // scrolled away

    auto again = tileFields(false);
    again.pageStorage = &storage;
    again.storageKey = QStringLiteral("criteria");
    // The stored state wins over initiallyExpanded, which is false here.
    const QorExpansionTile rebuilt(again);
    EXPECT_TRUE(rebuilt.isOpen());
    EXPECT_TRUE(rebuilt.showsChildren());
    EXPECT_EQ(rebuilt.progress(), 1.0) << "no animation on a rebuilt open tile";
}

TEST(QorExpansionTileTest, HeaderIs32HighUnlessGivenAndColoursFollowTheOpenState)
{
    const QorExpansionTile plain(tileFields(false));
    EXPECT_EQ(plain.header()->height(), 32);

    auto tall = tileFields(true);
    tall.headerHeight = 48;
    tall.primaryColor = QColor(0xFF00468C);
    const QorExpansionTile open(tall);
    EXPECT_EQ(open.header()->height(), 48);
    EXPECT_EQ(open.headerTextColor(), QColor(0xFF00468C));
    EXPECT_EQ(open.iconColor(), QColor(0xFF00468C));
    // A closed tile without a primary colour takes the normal text colour of its palette.
    EXPECT_EQ(plain.headerTextColor(), plain.palette().color(QPalette::WindowText));

    // A primary colour too pale for words on the page darkens as far as they need.
    auto pale = tileFields(true);
    pale.primaryColor = QColor(0xFFE9692C);  // orange, 3.2:1 on the light page
    const QorExpansionTile orange(pale);
    const Argb page = orange.palette().color(QPalette::Window).rgba();
    // The orange starts at 3.2:1, below kTextContrast, so the tile has to change it to pass. The
    // ratio is taken against the window colour of the tile's own palette.
    EXPECT_GE(contrastRatio(page, orange.headerTextColor().rgba()), kTextContrast);
    // Darkening rounds the colour channels to whole steps, which can shift the hue slightly, so
    // two degrees are allowed.
    EXPECT_NEAR(orange.headerTextColor().hue(), QColor(0xFFE9692C).hue(), 2) << "still orange";
}

// The header is a stop of the Tab order between the controls around it, and Return, Enter
// or Space on it opens or folds the tile, as a click does; a key with a modifier does not.
TEST(QorExpansionTileTest, TheHeaderTakesTheFocusByTabAndItsKeysOpenAndFoldTheTile)
{
    test::ManualAnimationClock clock;
    QWidget page;
    auto* column = new QVBoxLayout(&page);
    // Qt's Tab order follows the order in which the widgets are created, so before, tile and after
    // must be made in this sequence.
    auto* before = new QLineEdit(&page);
    auto* tile = new QorExpansionTile(tileFields(false), &page);
    auto* after = new QLineEdit(&page);
    column->addWidget(before);
    column->addWidget(tile);
    column->addWidget(after);
    page.show();
    // QApplication::focusWidget() reports a widget only in the active window, so the page has to
    // be active before the focus is checked.
    QApplication::setActiveWindow(&page);
    before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), tile->header());

    struct Press {
        Qt::Key key;
        // Enter on the number pad arrives with KeypadModifier, which tells where the key is and
        // must not block it as Ctrl does.
        Qt::KeyboardModifiers modifiers;
        bool openAfter;
    };
    // The presses build on each other from a closed tile: Return opens, Space folds, Enter opens,
    // Ctrl+Return leaves it open, and the last Space folds it again.
    for (const Press& press : {Press{Qt::Key_Return, Qt::NoModifier, true}, Press{Qt::Key_Space, Qt::NoModifier, false},
                               Press{Qt::Key_Enter, Qt::KeypadModifier, true},
                               Press{Qt::Key_Return, Qt::ControlModifier, true}, Press{Qt::Key_Space, {}, false}}) {
        QTest::keyClick(tile->header(), press.key, press.modifiers);
        // The whole animation has to pass first, since a folding tile still shows its children
        // until the end.
        clock.advanceBy(std::chrono::milliseconds(QorExpansionTile::kAnimationMs));
        EXPECT_EQ(tile->isOpen(), press.openAfter) << press.key << " with " << press.modifiers.toInt();
        EXPECT_EQ(tile->showsChildren(), press.openAfter) << press.key;
    }
    // The tile is folded now, so the next stop after the header is the field below it.
    QTest::keyClick(tile->header(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    QTest::keyClick(after, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), tile->header());
}

TEST(QorExpansionTileTest, Screenshot)
{
    QWidget page;
    auto* column = new QVBoxLayout(&page);
    auto open = tileFields(true);
    open.primaryColor = QColor(0xFF00468C);
    column->addWidget(new QorExpansionTile(open));
    column->addWidget(new QorExpansionTile(tileFields(false)));
    // The stretch takes the spare height, so the tiles keep their own heights at the top of the
    // page.
    column->addStretch(1);
    page.resize(320, 200);
    page.show();
    EXPECT_TRUE(test::saveScreenshot(page, QStringLiteral("qor_expansion_tile")));
}

}  // namespace
}  // namespace plexar
