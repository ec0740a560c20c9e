// Every colour scheme keeps the shell readable: measured on the pixels the widgets draw,
// text reaches 4.5:1 against its background and icons 3:1.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

#include <map>

#include "core/shell/readable_colors.h"
#include "support/instance_fixture.h"
#include "support/screenshot.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/screen_settings.h"
#include "ui/dashboard/fixed_dashboard.h"
#include "ui/dashboard/tile_button.h"
#include "ui/home/login_form.h"
#include "ui/navigation/navigation_list_tile.h"
#include "ui/navigation/primary_drawer.h"
#include "ui/shell/screen_title.h"
#include "ui/shell/status_views.h"

namespace plexar {
namespace {

// The colour most pixels of the area have: what the foreground stands on.
QRgb background(const QImage& image, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    return std::max_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; })->first;
}

// The contrast of the area's strongest pixel against its background.
double drawnContrast(const QImage& image, const QRect& area)
{
    const QRgb behind = background(image, area);
    double strongest = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(strongest, contrastRatio(behind, image.pixel(x, y) | 0xFF000000u));
    return strongest;
}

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

    test::InstanceHome home;
    CoreWorker worker;
    QWidget window;
    std::string scheme;
    std::map<std::string, int> measured;
};

TEST_F(SchemeContrast, TextAndIconsOfTheShellAreReadableInEveryScheme)
{
    for (const ColorScheme& each : colorSchemes()) {
        scheme = std::string(each.name);
        GlobalSettings settings;
        settings.selectedColorSchemeName = scheme;
        ScreenSettings::shared().update(settings);

        auto* content = new QWidget(&window);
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
        content->resize(1600, 900);
        window.resize(1600, 900);
        window.show();
        content->show();
        worker.drain();
        QApplication::processEvents();
        const QImage image = window.grab().toImage();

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

        for (const char* kind : {"tile icon", "tile label", "screen title", "title icon",
                                 "drawer header", "drawer icon", "drawer entry", "login caption"})
            EXPECT_GT(measured[kind], 0) << kind << " never shown in " << scheme;
        measured.clear();
        if (scheme == "Black" || scheme == "Orange")
            test::saveScreenshot(window, QStringLiteral("scheme_%1").arg(QString::fromStdString(scheme)));
        delete content;
        worker.drain();
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace plexar
