// Every colour scheme keeps the shell readable: measured on the pixels the widgets draw,
// text reaches 4.5:1 against its background and icons 3:1.
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <map>

#include "core/shell/readable_colors.h"
#include "core/session/session.h"
#include "support/drawn_contrast.h"
#include "support/instance_fixture.h"
#include "support/screenshot.h"
#include "ui/common/argb_color.h"
#include "ui/common/core_worker.h"
#include "ui/common/message_sheet.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/screen_settings.h"
#include "ui/dashboard/fixed_dashboard.h"
#include "ui/dashboard/tile_button.h"
#include "ui/form/form_menu.h"
#include "ui/form/form_section_view.h"
#include "ui/home/login_form.h"
#include "ui/navigation/navigation_list_tile.h"
#include "ui/navigation/primary_drawer.h"
#include "ui/shell/screen_title.h"
#include "ui/shell/status_views.h"
#include "support/test_services.h"

namespace plexar {
namespace {

using test::drawnContrast;

class SchemeContrast : public ::testing::Test {
protected:
    void TearDown() override { ScreenSettings::shared().update(GlobalSettings{}); }

    // The visible area of `widget` (or of `part` inside it) in the window's picture.
    QRect areaOf(const QWidget& widget, QRect part = {}) const
    {
        if (part.isNull())
            part = widget.rect();
        if (!widget.visibleRegion().boundingRect().contains(part))
            return {};
        return QRect(widget.mapTo(&window, part.topLeft()), part.size());
    }
    // Widgets scrolled out of sight, even in part, are not measured; every kind must be seen at least once.
    void expectAtLeast(const QImage& image, const QRect& area, double minimum, const std::string& what)
    {
        if (area.isEmpty())
            return;
        ++measured[what];
        EXPECT_GE(drawnContrast(image, area), minimum) << what << " in " << scheme;
    }

    // Applies the scheme as a change of the settings does; gives the window's new content.
    QWidget* contentIn(const ColorScheme& each)
    {
        scheme = std::string(each.name);
        GlobalSettings settings;
        settings.selectedColorSchemeName = scheme;
        ScreenSettings::shared().update(settings);
        return new QWidget(&window);
    }
    // The window's picture with the content shown at that size.
    QImage pictureOf(QWidget& content, QSize size)
    {
        content.resize(size);
        window.resize(size);
        window.show();
        content.show();
        worker.drain();
        QApplication::processEvents();
        return window.grab().toImage();
    }
    // Every kind was measured in the scheme; the content goes.
    void done(QWidget* content, std::initializer_list<const char*> kinds)
    {
        for (const char* kind : kinds)
            EXPECT_GT(measured[kind], 0) << kind << " never shown in " << scheme;
        measured.clear();
        delete content;
        worker.drain();
        QApplication::processEvents();
    }

    test::InstanceHome home;
    CoreWorker worker{test::session()};
    QWidget window;
    std::string scheme;
    std::map<std::string, int> measured;
};

TEST_F(SchemeContrast, TextAndIconsOfTheShellAreReadableInEveryScheme)
{
    for (const ColorScheme& each : colorSchemes()) {
        QWidget* content = contentIn(each);
        auto* row = new QHBoxLayout(content);
        auto* navigator = new ScreenNavigator;
        row->addWidget(new PrimaryDrawer(worker, *navigator, DeviceDetails::forWindow(500, 900), {}));
        AppInstance instance;
        instance.instanceName = "Readable";
        const DashboardRoute route{DashboardKind::oracleDefault, DashboardPlacement::push, instance, std::nullopt};
        auto* dashboard = static_cast<FixedDashboard*>(
            navigator->push([&] { return new FixedDashboard(worker, route); }));
        row->addWidget(navigator, 1);
        auto* login = new LoginForm(worker);
        row->addWidget(login);
        const QImage image = pictureOf(*content, QSize(1600, 900));

        for (const TileButton* tile : dashboard->tilesOf(0)) {
            expectAtLeast(image, areaOf(*tile, tile->iconRect()), kIconContrast, "tile icon");
            expectAtLeast(image, areaOf(*tile, tile->labelRect()), kTextContrast, "tile label");
        }
        const ScreenTitle* title = dashboard->screenTitle();
        expectAtLeast(image, areaOf(*title->titleLabel()), kTextContrast, "screen title");
        expectAtLeast(image, areaOf(*title->restartButton()), kIconContrast, "title icon");

        auto* drawer = content->findChild<PrimaryDrawer*>();
        expectAtLeast(image, areaOf(*drawer->findChild<ShowText*>("drawerTitle")), kTextContrast, "drawer header");
        for (const NavigationListTile* entry : drawer->findChildren<NavigationListTile*>()) {
            const auto labels = entry->findChildren<QLabel*>();
            expectAtLeast(image, areaOf(*labels.front()), kIconContrast, "drawer icon");
            expectAtLeast(image, areaOf(*entry->findChild<ShowText*>()), kTextContrast, "drawer entry");
        }
        for (const QLabel* caption : login->findChildren<QLabel*>("fieldCaption"))
            expectAtLeast(image, areaOf(*caption), kTextContrast, "login caption");

        if (scheme == "Black" || scheme == "Orange")
            test::saveScreenshot(window, QStringLiteral("scheme_%1").arg(QString::fromStdString(scheme)));
        done(content, {"tile icon", "tile label", "screen title", "title icon", "drawer header", "drawer icon",
                       "drawer entry", "login caption"});
    }
}

// The parts of a record form and the messages over it read in every scheme: the tab labels
// on the theme's tab colour, a section header on its shaded bar, the entries of the form's
// menu, the login page's placeholders on their fields and "Close Message" on its button.
TEST_F(SchemeContrast, FormPartsPlaceholdersAndMessagesAreReadableInEveryScheme)
{
    for (const ColorScheme& each : colorSchemes()) {
        QWidget* content = contentIn(each);
        auto* column = new QVBoxLayout(content);
        auto* tabs = new QTabWidget;
        tabs->addTab(new QWidget, QStringLiteral("Basics"));
        tabs->addTab(new QWidget, QStringLiteral("Lines •"));
        column->addWidget(tabs);
        SectionLayout reference;
        reference.name = "REFERENCE";
        reference.title = "Reference";
        auto* section = new FormSectionView(
            reference, [](const CellLayout&, QWidget* parent) { return new QWidget(parent); }, 0, 600);
        column->addWidget(section);
        auto* login = new LoginForm(worker);
        column->addWidget(login, 1);
        auto* sheet = new MessageSheet(withOpacity(each.headerBg, 0.8), false, QStringLiteral("Saved"), false, each);
        column->addWidget(sheet);
        const QImage image = pictureOf(*content, QSize(700, 1000));

        for (int index = 0; index < tabs->count(); ++index)
            expectAtLeast(image, areaOf(*tabs->tabBar(), tabs->tabBar()->tabRect(index)), kTextContrast, "tab label");
        // The header's title, right of its arrow.
        const QToolButton* header = section->header();
        const QRect title(header->height(), 0, header->width() / 2, header->height());
        expectAtLeast(image, areaOf(*header, title), kTextContrast, "section header");
        // The placeholder, right of the field's leading icon.
        const QLineEdit* userName = login->userNameField();
        ASSERT_TRUE(userName->text().isEmpty());
        const QRect placeholder(userName->height(), 4, userName->width() / 2, userName->height() - 8);
        expectAtLeast(image, areaOf(*userName, placeholder), kTextContrast, "login placeholder");
        const QComboBox* instances = login->instanceBox();
        ASSERT_EQ(instances->currentIndex(), -1);
        const QRect instancePlaceholder(4, 4, instances->width() / 2, instances->height() - 8);
        expectAtLeast(image, areaOf(*instances, instancePlaceholder), kTextContrast, "login placeholder");
        // The middle of the button, inside its frame.
        const QPushButton* close = sheet->closeButton();
        const QRect label(close->width() / 4, close->height() / 4, close->width() / 2, close->height() / 2);
        expectAtLeast(image, areaOf(*close, label), kTextContrast, "Close Message");

        // The menu is a window of its own.
        auto* menu = new FormMenu([] { return true; }, [](FormAction) {}, content);
        menu->entries()->popup(content->mapToGlobal(QPoint(10, 10)));
        QApplication::processEvents();
        const QImage entries = menu->entries()->grab().toImage();
        ASSERT_FALSE(menu->entries()->actions().isEmpty());
        for (QAction* entry : menu->entries()->actions()) {
            ++measured["menu entry"];
            EXPECT_GE(drawnContrast(entries, menu->entries()->actionGeometry(entry)), kTextContrast)
                << entry->text().toStdString() << " in " << scheme;
        }

        if (scheme == kDefaultColorSchemeName || scheme == "Black") {
            test::saveScreenshot(window, QStringLiteral("form_parts_%1").arg(QString::fromStdString(scheme)));
            test::saveScreenshot(*menu->entries(), QStringLiteral("form_menu_%1").arg(QString::fromStdString(scheme)));
        }
        menu->entries()->close();
        done(content, {"tab label", "section header", "login placeholder", "Close Message", "menu entry"});
    }
}

}  // namespace
}  // namespace plexar
