// Every menu opens at one place relative to its button, whatever the system and the size
// of the window: the search screen's ⋮ drops down under it, its right edge under the
// button's; a line's ⋮ drops down under it, its left edge under the button's. Against the
// in-process services of every bundled system, through the program's own screens.
#include <QApplication>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "e2e/running_systems.h"
#include "support/screenshot.h"
#include "ui/form_lines/form_lines_view.h"
#include "ui/form_lines/line_row_list.h"
#include "ui/road/record_form_road.h"
#include "ui/search_screen/entity_search_screen.h"

namespace plexar::test {
namespace {

struct MenuPlaceCase {
    FoundRecord record;  // its menu path's search screen, and the record whose lines show a ⋮
    bool lines;
};

void PrintTo(const MenuPlaceCase& row, std::ostream* out)
{
    *out << row.record.system;
}

// The two windows a user may have: a laptop's, and a small one on the other screen.
const QRect kWindows[] = {{820, 0, 1200, 780}, {40, 40, 700, 560}};

class MenuPlace : public RecordFormRoad, public ::testing::WithParamInterface<MenuPlaceCase> {
protected:
    // Where the menu of `button` opens, relative to the point just under the button's lower
    // left corner, and how wide it is; the menu closed again.
    static std::pair<QPoint, int> opened(QToolButton& button)
    {
        QRect menu;
        QTimer::singleShot(0, &button, [&menu] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                menu = popup->geometry();
                popup->close();
            }
        });
        QTest::mouseClick(&button, Qt::LeftButton);
        const QPoint corner = button.mapToGlobal(QPoint(0, button.height()));
        return {menu.topLeft() - corner, menu.width()};
    }
};

TEST_P(MenuPlace, EachMenuOpensAtOnePlaceUnderItsButton)
{
    const MenuPlaceCase& row = GetParam();
    const std::unique_ptr<RunningSystem> system = row.record.start();
    const MenuPath path = system->application.menuPath(row.record.menuPath);
    const auto definition = BundledApplication::openMenuPath(path);
    ASSERT_TRUE(definition);
    for (const QRect& window : kWindows) {
        SCOPED_TRACE(window.width());
        EntitySearchScreen search(screens.on(worker),
                                  {true, definition, std::make_shared<MenuPath>(path), system->instance});
        search.setGeometry(window);
        search.show();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            settle();
            return search.menuButton()->menu() != nullptr;
        }, 10000));
        QToolButton& dots = *search.menuButton();
        const auto [at, width] = opened(dots);
        EXPECT_EQ(at, QPoint(dots.width() - width, 0)) << "the search screen's menu: its right edge under the button's";

        if (!row.lines)
            continue;
        std::unique_ptr<EntityFormScreen> form =
            openFound(system->application, system->instance, row.record.menuPath, row.record.criteria);
        ASSERT_TRUE(form && form->tabs());
        form->setGeometry(window);
        QToolButton* lineDots = nullptr;
        for (int tab = 0; tab < form->tabs()->count() && !lineDots; ++tab) {
            form->tabs()->setCurrentIndex(tab);
            settle();
            if (auto* lines = form->tabs()->currentWidget()->findChild<FormLinesView*>())
                if (lines->listView() && lines->listView()->isVisible())
                    lineDots = lines->listView()->menuButton(0);
        }
        ASSERT_TRUE(lineDots) << "no line shows its menu";
        const QPoint lineAt = opened(*lineDots).first;
        EXPECT_EQ(lineAt, QPoint(0, 0)) << "a line's menu: its left edge under the button's";
        saveScreenshot(*form, QStringLiteral("menu_place_%1_%2").arg(QString::fromStdString(row.record.system))
                                  .arg(window.width()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Systems, MenuPlace,
    ::testing::Values(MenuPlaceCase{sapPurchaseOrder(), true}, MenuPlaceCase{businessCentralPurchaseOrder(), true},
                      MenuPlaceCase{financeOperationsPurchaseOrder(), true},
                      MenuPlaceCase{oracleCloudPurchaseOrder(), true},
                      MenuPlaceCase{{"OracleEbs", runOracleEbs, "EBS_RECEIPTS", {}, {}}, false},
                      MenuPlaceCase{{"ServiceNow", runServiceNow, "SN_INCIDENTS", {}, {}}, false},
                      MenuPlaceCase{{"Salesforce", runSalesforce, "SF_ACCOUNTS", {}, {}}, false},
                      MenuPlaceCase{{"QuickBooks", runQuickBooks, "QB_INVOICES", {}, {}}, false}),
    [](const auto& info) { return info.param.record.system; });

}  // namespace
}  // namespace plexar::test
