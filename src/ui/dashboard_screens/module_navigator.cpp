/*
 * Lays out the tab once, in the constructor, from the width of the device it is given. controls()
 * makes either plain entries or one framed control per group, and the constructor puts them in a
 * single scrolling list or in a column beside a side area. In the side layout a chosen label runs
 * showGroup, which reports the group, makes fresh entries for it and swaps them in through
 * showInSide. _side is set only in the wide layout and so also tells the two layouts apart.
 */
#include "ui/dashboard_screens/module_navigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/dashboard/menu_entry.h"
#include "core/form/form_screen_utils.h"
#include "ui/common/activation_key.h"
#include "ui/charts/chart_for_module.h"
#include "ui/common/argb_color.h"
#include "ui/common/clear_layout.h"
#include "ui/common/material_icons.h"
#include "ui/common/screen_settings.h"
#include "ui/common/widgets/qor_expansion_tile.h"
#include "ui/common/widgets/screen_metrics.h"
#include "ui/dashboard_screens/menu_path_element.h"
#include "ui/screen_navigation/navigation_fragment.h"
#include "ui/screen_navigation/primary_navigation_element.h"
#include "ui/shell/status_views.h"

namespace plexar {
namespace {

// The colour index of the first group; controls() counts up from it, so the third group asks for
// colour 152.
constexpr int kFirstColorIndex = 150;

// The content follows the viewport's width, and with the horizontal bar off whatever is still too
// wide is cut, not scrolled. The scroll area owns the content from setWidget on; the caller has to
// place the scroll area itself in a layout.
QScrollArea* scrolling(QWidget* content, const QString& name)
{
    auto* scroll = new QScrollArea;
    scroll->setObjectName(name);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    return scroll;
}

QWidget* column(const std::vector<QWidget*>& children)
{
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(0);
    for (QWidget* child : children)
        layout->addWidget(child);
    // Takes the spare height, so that a few children stay together at the top when the viewport is
    // taller than they are.
    layout->addStretch();
    return content;
}

// The index matters only with the multicolour theme; otherwise each group gets the same light
// grey.
QColor groupColor(int index, const GlobalSettings& settings)
{
    QColor color = settings.useMultiColorTheme() ? toQColor(FormScreenUtils::getTextColor(index)) : QColor(242, 243, 244);
    // 51 of 255 is one fifth opaque, so what lies behind the frame shows through it.
    if (settings.showBackGroundImage())
        color.setAlpha(51);
    return color;
}

// A group label of the wide column: a click, or Return or Space while it has the focus,
// shows the group beside the column.
class GroupLabel final : public QLabel {
public:
    GroupLabel(const QString& text, std::function<void()> onClick) : QLabel(text), _onClick(std::move(onClick))
    {
        setCursor(Qt::PointingHandCursor);
        setContentsMargins(16, 16, 16, 16);
        // A QLabel takes no focus by default; without this policy Tab would pass it by and
        // keyPressEvent would not be reached.
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The callback rebuilds the side area only, not the column this label stands in, so the
        // label outlives its own handler.
        if (event->button() == Qt::LeftButton)
            _onClick();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!isActivationKey(*event))
            return QLabel::keyPressEvent(event);
        event->accept();
        _onClick();
    }

private:
    std::function<void()> _onClick;
};

}  // namespace

ModuleNavigator::ModuleNavigator(const ScreenContext& screens, MainDashBoardService service, ModuleChartsRequest charts,
                                 const DeviceDetails& device, std::function<void(const std::string&)> onGroupChosen,
                                 QWidget* parent)
    : QWidget(parent), _screens(screens), _service(std::move(service)), _device(device),
      _onGroupChosen(std::move(onGroupChosen))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Made before the layout is chosen: the group labels only store a callback, which reads _side
    // when it runs, not now.
    std::vector<QWidget*> made = controls();
    // Empty means that the service has neither groups to show nor menu paths, and the text then
    // takes the place of the list in both layouts.
    if (made.empty()) {
        auto* none = new StatusText(tr(kNoActivity));
        none->setObjectName(QStringLiteral("noActivity"));
        made.push_back(none);
    }
    // Returning here leaves _side null, which is what isWide() and the check in showGroup read. No
    // chart is made in this case.
    if (ScreenMetrics::of(_device).width < kWideFrom) {
        layout->addWidget(scrolling(column(made), QStringLiteral("navigatorList")));
        return;
    }
    auto* groups = scrolling(column(made), QStringLiteral("navigatorGroups"));
    groups->setFixedWidth(kGroupColumnWidth);
    // With an alignment the column gets its preferred height instead of being stretched to the
    // tab's; the side area's stretch of 1 gives it all the width left over.
    layout->addWidget(groups, 0, Qt::AlignTop);
    auto* side = new QWidget;
    _side = new QVBoxLayout(side);
    _side->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrolling(side, QStringLiteral("navigatorSide")), 1);
    // The chart request is moved away here, so the charts are shown only until the first group is
    // chosen; nothing in this class brings them back.
    showInSide(new ChartForModule(_screens, std::move(charts)));
}

// Makes new widgets at each call, for the caller to place. A given look counts only from a width
// of 900: at 1000 a given list stays a list and no look gives boxes, while at 700 even given boxes
// become a list.
std::vector<QWidget*> ModuleNavigator::elementsOf(const std::vector<MenuPath>& menus,
                                                  std::optional<MenuElementType> look) const
{
    const bool wide = ScreenMetrics::of(_device).width >= kWideFrom;
    const MenuElementType used = look && wide ? *look : wide ? MenuElementType::box : MenuElementType::list;
    std::vector<QWidget*> elements;
    // Entries are numbered from 1 in the order of the menus. Each one gets its own shared copy of
    // its path, so it does not depend on the vector passed in, which may be a temporary.
    int index = 1;
    for (const MenuPath& menu : menus)
        elements.push_back(menuPathElement({.menuPath = std::make_shared<MenuPath>(menu),
                                            .name = QString::fromStdString(menuEntryLabel(menu)),
                                            .look = used,
                                            .appInstance = _service.appInstance(),
                                            .index = index++},
                                           _screens, _device));
    return elements;
}

std::vector<QWidget*> ModuleNavigator::controls()
{
    const GlobalSettings& settings = _screens.settings().settings();
    // Falls back to the flat list also when the setting asks for groups but the service has none,
    // so that ungrouped menus are still reachable.
    if (!settings.showExpansionTileForMenus() || _service.groupedMenus().empty())
        return elementsOf(_service.allMenus(), navigatorLook());
    std::vector<QWidget*> made;
    int colorIndex = kFirstColorIndex;
    for (const auto& group : _service.groupedMenus())
        made.push_back(groupControl(group.first, colorIndex++));
    return made;
}

// Returns an outer widget whose only task is to keep a gap of 8 around the coloured frame; the
// frame holds a clickable label or a tile that opens in place, depending on the width.
QWidget* ModuleNavigator::groupControl(const std::string& groupCode, int colorIndex)
{
    const GlobalSettings& settings = _screens.settings().settings();
    const QColor color = groupColor(colorIndex, settings);
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("navigationGroup"));
    // The selector names the frame, so the background and border do not spread to the widgets
    // inside it. The colour is written with its alpha, which the plain name would drop: the grey
    // at alpha 51 becomes #33f2f3f4.
    frame->setStyleSheet(QStringLiteral("#navigationGroup { background: %1; border: 1px solid %1; border-radius: 5px; }")
                             .arg(color.name(QColor::HexArgb)));
    auto* outer = new QWidget;
    auto* margins = new QVBoxLayout(outer);
    margins->setContentsMargins(8, 8, 8, 0);
    margins->addWidget(frame);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);

    const QString title = QString::fromStdString(navigationGroupTitle(groupCode));
    if (ScreenMetrics::of(_device).width > kWideFrom) {
        // _chosenLook is read when the label is chosen, not when it is made, so a look picked for
        // one group carries over to the next. The code is copied, since the parameter is gone by
        // then.
        auto* label = new GroupLabel(title, [this, groupCode] { showGroup(groupCode, _chosenLook); });
        label->setObjectName(QStringLiteral("groupLabel"));
        layout->addWidget(label);
        return outer;
    }
    const NavigationGroup& record = navigationGroupOf(groupCode, _service.navigationGroups());
    const QString iconName = QString::fromStdString(record.icon.value_or(""));
    auto* header = new QWidget;
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(8, 0, 8, 0);
    auto* icon = new QLabel;
    // A name for which MaterialIcons::character finds nothing is replaced by the track_changes
    // icon, so the header always asks for an icon that has a name.
    icon->setPixmap(MaterialIcons::icon(MaterialIcons::character(iconName) ? iconName : QStringLiteral("track_changes"),
                                        palette().color(QPalette::WindowText), 20)
                        .pixmap(20, 20));
    headerLayout->addWidget(icon);
    headerLayout->addWidget(new QLabel(title), 1);
    QList<QWidget*> children;
    // The group's entries are all made now, even though the tile may stay closed; opening it
    // triggers no further loading here.
    for (QWidget* element : elementsOf(_service.menusOfGroup(groupCode), navigatorLook()))
        children.append(element);
    auto* tile = new QorExpansionTile({.headerHeight = std::nullopt,
                                       .title = header,
                                       .onExpansionChanged = {},
                                       .children = children,
                                       .storageKey = {},
                                       .primaryColor = std::nullopt});
    tile->setObjectName(QStringLiteral("groupTile"));
    layout->addWidget(tile);
    return outer;
}

MenuElementType ModuleNavigator::navigatorLook() const
{
    return ScreenMetrics::of(_device).width >= kBoxesFrom ? MenuElementType::box : MenuElementType::list;
}

// Runs for a chosen label and again, through replaceFragment, when the fragment asks for another
// look; the group callback is therefore called in both cases, before the side area changes.
void ModuleNavigator::showGroup(const std::string& groupCode, std::optional<MenuElementType> look)
{
    if (!_side)
        return;
    _onGroupChosen(groupCode);
    // Kept as given, even when empty, so that the default to boxes is decided again at the next
    // call.
    _chosenLook = look;
    const MenuElementType shown = look.value_or(MenuElementType::box);
    // The new fragment is complete before showInSide clears the old one. That order matters on a
    // change of look, where groupCode can refer to the copy held by the old fragment's callback.
    // The width passed is what the group column leaves: 900 of 1200.
    showInSide(new NavigationFragment(
        {.elementType = shown,
         .groupName = QString::fromStdString(groupCode),
         .elements = elementsOf(_service.menusOfGroup(groupCode), shown),
         .replaceFragment = [this, groupCode](const QString&, MenuElementType next) { showGroup(groupCode, next); },
         .width = ScreenMetrics::of(_device).width - kGroupColumnWidth},
        _device));
}

// The side area holds one widget at a time: it is emptied first, and _sideContent then moves to
// the new content so that it does not keep pointing at the old one.
void ModuleNavigator::showInSide(QWidget* content)
{
    clearLayout(*_side);
    _sideContent = content;
    _side->addWidget(content);
}

}  // namespace plexar
