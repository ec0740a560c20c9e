// The wheel over a control holding a value scrolls the page it stands in and leaves the
// value alone while the control has no focus; with the focus the wheel changes the value,
// and keys do with or without a wheel turned before.
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

#include "support/screenshot.h"
#include "support/user_input.h"

namespace plexar {
namespace {

struct ValueControl {
    const char* kind;
    std::function<QWidget*()> make;
    std::function<QString(QWidget&)> value;
};

TEST(WheelNeedsFocus, TheWheelScrollsPastAnUnfocusedValueAndChangesAFocusedOne)
{
    const ValueControl kinds[] = {
        {"drop-down",
         [] {
             auto* box = new QComboBox;
             box->addItems({"OAuth2", "JWT", "Basic"});
             return box;
         },
         [](QWidget& w) { return static_cast<QComboBox&>(w).currentText(); }},
        {"spin box",
         [] {
             auto* box = new QSpinBox;
             box->setValue(5);
             return box;
         },
         [](QWidget& w) { return QString::number(static_cast<QSpinBox&>(w).value()); }},
        {"date and time",
         [] { return new QDateTimeEdit(QDateTime(QDate(2024, 1, 5), QTime(8, 30))); },
         [](QWidget& w) { return static_cast<QDateTimeEdit&>(w).dateTime().toString(Qt::ISODate); }},
        {"slider",
         [] {
             auto* slider = new QSlider(Qt::Horizontal);
             slider->setValue(50);
             return slider;
         },
         [](QWidget& w) { return QString::number(static_cast<QSlider&>(w).value()); }},
    };
    // A window left open over all others would keep the wheel from the page.
    for (int left = 0; left < 10; ++left)
        if (QWidget* over = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                               : QApplication::activePopupWidget())
            over->close();
    for (const ValueControl& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        QScrollArea area;
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        auto* text = new QLineEdit;  // where the focus is, as in a form being filled in
        column->addWidget(text);
        column->addSpacing(400);
        QWidget* control = kind.make();
        column->addWidget(control);
        column->addSpacing(1200);
        area.setWidget(page);
        area.resize(400, 600);
        area.show();
        area.raise();
        QApplication::setActiveWindow(&area);
        QApplication::processEvents();
        text->setFocus(Qt::MouseFocusReason);
        area.verticalScrollBar()->setValue(100);
        QApplication::processEvents();
        const QString before = kind.value(*control);

        test::wheelOver(*control, 2);
        EXPECT_EQ(kind.value(*control), before) << "an unfocused control took the wheel";
        EXPECT_GT(area.verticalScrollBar()->value(), 100) << "the page did not scroll";
        EXPECT_FALSE(control->hasFocus()) << "the wheel gave the control the focus";

        control->setFocus(Qt::TabFocusReason);
        const QString focused = kind.value(*control);
        const int scrolled = area.verticalScrollBar()->value();
        test::wheelOver(*control, 1);
        EXPECT_NE(kind.value(*control), focused) << "the focused control ignored the wheel";
        EXPECT_EQ(area.verticalScrollBar()->value(), scrolled);

        const QString wheeled = kind.value(*control);
        QTest::keyClick(control, Qt::Key_Up);
        EXPECT_NE(kind.value(*control), wheeled) << "the keyboard no longer changes the value";
        if (std::string(kind.kind) == "drop-down")
            test::saveScreenshot(area, "wheel_over_unfocused_drop_down");
    }
}

}  // namespace
}  // namespace plexar
