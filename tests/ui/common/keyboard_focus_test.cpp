// Where the keyboard is, whatever a screen does: a dialog that closes, however it closes,
// gives the focus back to the control that opened it or to the window below; a message
// sheet or a notice along the bottom never covers a control, and the focus never goes
// under one; a modal sheet keeps the keyboard until it closes; Return presses the button
// with the focus as Space does; and a page's scroll area is no stop of its own.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

#include "support/focus_walk.h"
#include "support/screenshot.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/message_sheet.h"
#include "ui/common/shared_screen_parts.h"
#include "ui/common/snack_bar.h"

namespace plexar {
namespace {

void settle()
{
    for (int round = 0; round < 4; ++round) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A window with a column of buttons, the first of which opens dialogs.
class Page : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* column = new QVBoxLayout(&window);
        for (int i = 0; i < 6; ++i) {
            auto* button = new QPushButton(QStringLiteral("Button %1").arg(i), &window);
            column->addWidget(button);
            buttons << button;
        }
        window.resize(400, 360);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        buttons.first()->setFocus(Qt::TabFocusReason);
    }

    // Opens a modal dialog over the window from the control with the focus and runs `close`
    // on it once it shows.
    void openAndClose(const std::function<void(QDialog&)>& close, QWidget* parent = nullptr)
    {
        QDialog dialog(parent ? parent : &window);
        auto* inside = new QLineEdit(&dialog);
        new QVBoxLayout(&dialog);
        dialog.layout()->addWidget(inside);
        QTimer::singleShot(0, &dialog, [&] {
            dialog.activateWindow();  // as the desktop does with a window shown
            inside->setFocus(Qt::TabFocusReason);
            close(dialog);
        });
        dialog.exec();
        settle();
    }

    QWidget window;
    QList<QPushButton*> buttons;
};

struct Closing {
    const char* name;
    std::function<void(QDialog&)> close;
};

class DialogClosed : public Page, public ::testing::WithParamInterface<Closing> {};

// However it closes, the keyboard is back on the control that opened the dialog, in the
// window made the active one again.
TEST_P(DialogClosed, GivesTheKeyboardBackToItsOpener)
{
    openAndClose(GetParam().close);
    EXPECT_EQ(QApplication::focusWidget(), buttons.first()) << test::focusStopName(QApplication::focusWidget()).toStdString();
    EXPECT_TRUE(window.isActiveWindow());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DialogClosed,
    ::testing::Values(Closing{"Accepted", [](QDialog& dialog) { dialog.accept(); }},
                      Closing{"Rejected", [](QDialog& dialog) { dialog.reject(); }},
                      Closing{"Escape", [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
                      Closing{"Closed", [](QDialog& dialog) { dialog.close(); }},
                      // A question over the dialog answered, and both gone at once (Discard).
                      Closing{"WithAQuestionOverIt",
                              [](QDialog& dialog) {
                                  QDialog question(&dialog);
                                  QTimer::singleShot(0, &question, [&] {
                                      question.accept();
                                      dialog.accept();
                                  });
                                  question.exec();
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

// The control that opened the dialog went while it was open: the keyboard goes to the
// window below, on its first stop.
TEST_F(Page, ADialogWhoseOpenerWentGivesTheKeyboardToTheWindowBelow)
{
    openAndClose([this](QDialog& dialog) {
        delete buttons.takeFirst();
        dialog.reject();
    });
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->window(), &window);
    EXPECT_TRUE(window.isActiveWindow());
}

// A message sheet and a notice stand along the bottom of the window, which lays its content
// out above them while they show, at its own size: no control, and so none with the focus,
// is under one, and the room is the window's again once they are gone.
TEST_F(Page, SheetsAlongTheBottomCoverNoControl)
{
    SharedScreenParts parts;
    window.resize(400, 560);
    settle();
    const QRect content = buttons.last()->geometry();
    QPointer<SnackBar> notice = customSnackBar(parts.textStyles(), &window, "Action is complete", Qt::darkGreen);
    QPointer<MessageSheet> sheet = showBottomSheet(parts.look(), &window, "No keyring is running");
    settle();
    test::saveScreenshot(window, "sheet_over_page");
    for (QPushButton* button : buttons) {
        const QRect shown(button->mapTo(&window, QPoint(0, 0)), button->size());
        EXPECT_FALSE(shown.intersects(sheet->geometry())) << button->text().toStdString();
        EXPECT_FALSE(shown.intersects(notice->geometry())) << button->text().toStdString();
    }
    EXPECT_EQ(window.size(), QSize(400, 560)) << "the window keeps its size";
    sheet->closeButton()->click();
    notice->deleteLater();
    settle();
    EXPECT_EQ(buttons.last()->geometry(), content);
}

// A modal sheet takes the keyboard onto its button and keeps it there, Tab and Shift+Tab
// included; once it closes, the keyboard is where it was.
TEST_F(Page, AModalSheetKeepsTheKeyboardUntilItCloses)
{
    const SharedScreenParts parts;
    buttons.at(2)->setFocus(Qt::TabFocusReason);
    MessageSheet* sheet = showCustomModalBottomSheet(parts.look(), &window, "Search in Progress...");
    settle();
    EXPECT_EQ(QApplication::focusWidget(), sheet->closeButton());
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(QApplication::focusWidget(), sheet->closeButton());
    }
    QTest::keyClick(sheet->closeButton(), Qt::Key_Return);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), buttons.at(2));
}

// Return and Enter press a focused button as Space does: a tool button, one that opens its
// menu, a push button outside a dialog.
TEST_F(Page, ReturnPressesTheButtonWithTheFocus)
{
    int pressed = 0;
    auto* tool = new QToolButton(&window);
    tool->setText(QStringLiteral(">"));
    window.layout()->addWidget(tool);
    tool->show();
    QObject::connect(tool, &QToolButton::clicked, [&] { ++pressed; });
    QObject::connect(buttons.at(1), &QPushButton::clicked, [&] { ++pressed; });
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        tool->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tool, key);
        buttons.at(1)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(buttons.at(1), key);
    }
    EXPECT_EQ(pressed, 4);

    auto* menuButton = new QToolButton(&window);
    menuButton->setPopupMode(QToolButton::InstantPopup);
    menuButton->setMenu(new QMenu(menuButton));
    menuButton->menu()->addAction(QStringLiteral("Entry"));
    window.layout()->addWidget(menuButton);
    menuButton->show();
    menuButton->setFocus(Qt::TabFocusReason);
    bool opened = false;
    QTimer::singleShot(0, [&] {
        opened = QApplication::activePopupWidget() == menuButton->menu();
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    QTest::keyClick(menuButton, Qt::Key_Return);
    EXPECT_TRUE(opened);
}

// Tab goes from the control before a page's scroll area straight to the first control in
// it, and Shift+Tab from there straight back: the area itself is no stop. An area that
// holds no control stays one, for the arrow keys to scroll it.
TEST(ScrollArea, IsNoStopOfItsOwnWhereItHoldsControls)
{
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* before = new QPushButton(QStringLiteral("Before"), &window);
    auto* area = new QScrollArea(&window);
    auto* page = new QWidget;
    auto* rows = new QVBoxLayout(page);
    QList<QLineEdit*> inputs;
    for (int i = 0; i < 3; ++i)
        rows->addWidget(inputs.emplace_back(new QLineEdit(page)));
    area->setWidget(page);
    auto* text = new QScrollArea(&window);
    text->setWidget(new QWidget);
    column->addWidget(before);
    column->addWidget(area);
    column->addWidget(text);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    before->setFocus(Qt::TabFocusReason);

    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), inputs.first());
    QTest::keyClick(inputs.first(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), before);
    inputs.last()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(inputs.last(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), text);
}

}  // namespace
}  // namespace plexar
