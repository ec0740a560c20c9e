/*
 * Shows one tab page in two steps. The constructor puts up a progress ring and asks the worker for
 * the blocks and the header; showPage then puts either the built page or an error card on top of
 * the ring and emits pageShown. pageBody sorts the blocks into regions and blockWidget makes the
 * widget for each block. The header found by the read is kept in _inputs, where configure later
 * picks it up to open the edit form.
 */
#include "ui/dashboard_screens/tab_screen.h"

#include <QLabel>
#include <QScrollArea>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/session/local_data.h"
#include "core/session/local_menu_paths.h"
#include "core/session/session.h"
#include "core/startup/start_up_tasks.h"
#include "ui/charts/chart_from_header.h"
#include "ui/common/app_bar.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/core_worker.h"
#include "ui/common/material_icons.h"
#include "ui/common/progress_ring.h"
#include "ui/common/screen_settings.h"
#include "ui/common/window_device.h"
#include "ui/dashboard_screens/generic_message.h"
#include "ui/dashboard_screens/module_navigation_list.h"
#include "ui/screen_navigation/flow_layout.h"
#include "ui/screen_navigation/navigate_form_link.h"
#include "ui/reports/report_screen.h"
#include "ui/search_screen/saved_search_result_screen.h"
#include "ui/shell/full_page_card.h"

namespace plexar {
namespace {

constexpr int kLoadingStroke = 20;
constexpr double kQueryHeightShare = 0.8;
constexpr int kReportHeight = 800;
constexpr int kNoDataWidth = 320;
constexpr int kNoDataHeight = 200;
constexpr const char* kRegionProperty = "displayArea";

// Gives the content a box of exactly this size, whatever its own size hint says. The box has no
// parent yet; the layout that takes it in becomes responsible for it.
QWidget* sized(QWidget* content, int width, int height)
{
    auto* box = new QWidget;
    box->setFixedSize(width, height);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return box;
}

// The block that stands in for what cannot be shown: the text under an error icon on a
// plain card.
QWidget* noDataCard(const QString& text)
{
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("tabNoData"));
    card->setFixedSize(kNoDataWidth, kNoDataHeight);
    card->setStyleSheet(QStringLiteral("#tabNoData { border: 1px solid #DDDDDD; border-radius: 5px; }"));
    auto* layout = new QVBoxLayout(card);
    auto* icon = new QLabel;
    icon->setPixmap(MaterialIcons::icon(QStringLiteral("error_outline"), QColor(0, 0, 0, 115), 48).pixmap(48, 48));
    layout->addWidget(icon, 0, Qt::AlignHCenter | Qt::AlignBottom);
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("noDataText"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label, 0, Qt::AlignHCenter | Qt::AlignTop);
    return card;
}

// Built anew from the inputs for each use. Once showPage has stored the loaded header, a later
// call starts from that header and not just from the id.
TabHeaderIntegrator integratorOf(const TabScreenInputs& inputs)
{
    return TabHeaderIntegrator(inputs.tabHeaderId, inputs.appInstance, inputs.tabHeader);
}

// The form that edits the page's header: its data and the local menu path it opens with.
struct HeaderForm {
    Json formData;
    MenuPath menuPath;
};

// None without a header or without that menu path; an error when the menu path cannot be read.
Result<std::optional<HeaderForm>> headerFormOf(Session& session, const TabScreenInputs& inputs)
{
    std::optional<Json> formData = integratorOf(inputs).tabHeaderFormData();
    if (!formData)
        return std::optional<HeaderForm>();
    // The result has two layers: the outer one tells whether the lookup failed, the inner one
    // whether a path was found. They are tested in that order, because the inner value may be read
    // only after a success.
    FoundMenuPath found = LocalMenuPaths(session.definitions(), localData(session)).getTabHeaderMenuPath();
    if (!found)
        return Error{found.error()};
    if (!*found)
        return std::optional<HeaderForm>();
    return std::optional<HeaderForm>(HeaderForm{std::move(*formData), std::move(**found)});
}

}  // namespace

TabScreen::TabScreen(const ScreenContext& screens, const TabScreenInputs& inputs, QWidget* parent)
    : QWidget(parent), _screens(screens), _inputs(inputs),
      _title(inputs.tabHeader ? QString::fromStdString(inputs.tabHeader->tabName.value_or("")) : tr("Tab"))
{
    setObjectName(QStringLiteral("tabScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Without the bar the title is still needed, for the tooltip of the settings button and the
    // heading of the error card.
    if (inputs.showAppBar.value_or(true))
        layout->addWidget(new AppBar(_screens.look(), _title, this));
    auto* body = new QWidget;
    _pages = new QStackedLayout(body);
    _pages->addWidget(new ProgressRing(palette().color(QPalette::Highlight), kLoadingStroke));
    layout->addWidget(body, 1);
    // The job works on a copy of the inputs and does not capture the screen, so it never touches a
    // widget. Only the second function, which takes the result, uses this screen.
    _screens.worker().call<LoadedTabPage>(
        [inputs = _inputs](Session& session) {
            TabHeaderIntegrator integrator = integratorOf(inputs);
            Result<std::vector<TabBlock>> blocks = integrator.getAllMappedTabContents(session.logins(), localData(session));
            // The header comes from the same integrator that mapped the blocks, so both belong to
            // one read. It is returned even when the blocks failed.
            return LoadedTabPage{std::move(blocks), integrator.tabHeader()};
        },
        this, [this](LoadedTabPage loaded) { showPage(std::move(loaded)); });
}

void TabScreen::showPage(LoadedTabPage loaded)
{
    // Stored before the result is checked, so the header is kept after a failed read too. The
    // title stays as the constructor set it.
    _inputs.tabHeader = std::move(loaded.tabHeader);
    const Result<std::vector<TabBlock>>& blocks = loaded.blocks;
    const DeviceDetails device = windowDevice(this);
    if (!blocks) {
        // addWidget returns the index of the new entry, which makes it the current one; the ring
        // stays behind at index 0. The card shows a fixed message, not the error that was
        // returned.
        _pages->setCurrentIndex(_pages->addWidget(new FullPageCardWithScaffold(
            _title + QStringLiteral(" Details"),
            {.message = QString::fromUtf8(kNoDefaultElementsMessage.data()), .icon = QStringLiteral("error"),
             .plainCard = true},
            device, _screens.settings().settings())));
        emit pageShown();
        return;
    }
    _pages->setCurrentIndex(_pages->addWidget(pageBody(*blocks)));
    emit pageShown();
}

QWidget* TabScreen::pageBody(const std::vector<TabBlock>& blocks)
{
    const DeviceDetails device = windowDevice(this);
    // An unknown window width counts as 0 and then carries through to the page, the regions and
    // the saved query and report blocks.
    const int deviceWidth = static_cast<int>(device.deviceWidth.value_or(0));
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabPage"));
    page->setFixedWidth(deviceWidth);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    // Created here and nowhere else, so configureButton() gives null until a read has succeeded.
    _configure = new QToolButton;
    _configure->setObjectName(QStringLiteral("configureTab"));
    _configure->setIcon(MaterialIcons::icon(QStringLiteral("settings"), palette().color(QPalette::WindowText)));
    _configure->setToolTip(tr("Configure ") + _title);
    _configure->setAutoRaise(true);
    connect(_configure, &QToolButton::clicked, this, &TabScreen::configure);
    column->addWidget(_configure, 0, Qt::AlignRight);

    auto* regionArea = new QWidget;
    auto* regionFlow = new FlowLayout(regionArea);
    regionFlow->setSpacing(0);
    regionFlow->setContentsMargins(0, 0, 0, 0);
    // The order of the enum values decides the order of the regions, and the order in the list
    // decides the order inside a region. If blocks 1 and 3 belong to one area and block 2 to
    // another, 1 and 3 end up next to each other in their region.
    for (const DisplayArea area : enumValues<DisplayArea>()) {
        auto* region = new QWidget;
        // The area's value is kept on the widget so that a region can be told from the others. The
        // length is passed explicitly, so the conversion doesn't depend on a closing zero.
        region->setProperty(kRegionProperty, QString::fromUtf8(toValue(area).data(), qsizetype(toValue(area).size())));
        auto* flow = new FlowLayout(region);
        flow->setContentsMargins(0, 0, 0, 0);
        for (const TabBlock& block : blocks) {
            if (block.region == area)
                flow->addWidget(blockWidget(block, device));
        }
        // A region without blocks must not take up room in the flow. It has no parent at this
        // point, so nothing else would free it.
        if (flow->count() == 0) {
            delete region;
            continue;
        }
        region->setFixedWidth(regionWidth(area, deviceWidth));
        regionFlow->addWidget(region);
        // Holds just the regions that were laid out, so its length can be smaller than the number
        // of display areas.
        _regions << region;
    }
    column->addWidget(regionArea);
    column->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("tabPageScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    return scroll;
}

QList<QWidget*> TabScreen::blocksOf(const QWidget* region)
{
    QList<QWidget*> blocks;
    // A widget without a layout gives an empty list. Items come back in the order pageBody added
    // them.
    for (int index = 0; region->layout() && index < region->layout()->count(); ++index)
        blocks << region->layout()->itemAt(index)->widget();
    return blocks;
}

// Each kind reads its own field of the block without a check: the instance for a module group, and
// the chart, message, query or report for the others. Whoever builds a block must set the field
// that goes with its kind.
QWidget* TabScreen::blockWidget(const TabBlock& block, const DeviceDetails& device)
{
    const int fontSize = static_cast<int>(device.defaultFontSize);
    const int deviceWidth = static_cast<int>(device.deviceWidth.value_or(0));
    switch (block.kind) {
    case TabBlockKind::moduleGroup:
        return new ModuleNavigationList(_screens, {.entityType = block.instance->type,
                                                   .appInstance = block.instance,
                                                   .moduleGroupType = block.moduleGroupType});
    case TabBlockKind::chart: {
        const ChartBlockSize size = chartBlockSize(*block.chart);
        auto* chart = new ChartFromHeader(_screens, *block.chart, block.instance);
        // Leaves a margin that grows with the font. At a font size of 14 the box is 28 wider and
        // 35 higher than the chart; at 15 the integer division gives 30 and 37.
        return sized(chart, size.width + 2 * fontSize, size.height + fontSize * 5 / 2);
    }
    case TabBlockKind::message:
        return new GenericMessage(_screens, *block.message, {}, block.instance);
    case TabBlockKind::savedQuery:
        // Takes the full window width and 80 % of its height, so 720 in a window 900 high. An
        // unknown height gives 0.
        return sized(new SavedSearchResultScreen(_screens, {.savedSearch = *block.query, .openedAsFullPage = false}),
                     deviceWidth, static_cast<int>(kQueryHeightShare * device.deviceHeight.value_or(0)));
    case TabBlockKind::report:
        // The report's own title bar is switched off because it sits inside this page. A report
        // without an id is passed on with 0.
        return sized(new ReportScreen(_screens, {.reportHeaderId = block.report->id.value_or(0),
                                                 .reportName = block.report->reportName,
                                                 .showAppBar = false,
                                                 .reportHeader = block.report}),
                     deviceWidth, kReportHeight);
    case TabBlockKind::noData:
        // Leaves the switch for the card below. As there is no default label, a compiler can warn
        // when a new kind is not handled.
        break;
    }
    return noDataCard(tr(kNoDataFound));
}

void TabScreen::configure()
{
    // The record is looked up at each click, from a copy of the inputs as they are then, so the
    // form starts from the header showPage stored.
    _screens.worker().call<Result<std::optional<HeaderForm>>>(
        [inputs = _inputs](Session& session) { return headerFormOf(session, inputs); }, this,
        [this](Result<std::optional<HeaderForm>> read) {
            std::optional<HeaderForm> form = valueOrShownFailure(_screens.look(), this, std::move(read));
            // No form also covers a page without a header or without a menu path; the click then
            // has no further effect.
            if (!form)
                return;
            // The form data can be moved, as nothing reads it afterwards. The menu path is copied
            // into shared ownership, because form goes away when this function returns.
            NavigateFormLink(_screens, this,
                             {.pathUrl = "tab_header",
                              .entityDefinition = form->menuPath.entityDefinition,
                              .formData = std::move(form->formData),
                              .menuPath = std::make_shared<MenuPath>(form->menuPath),
                              .formViewMode = FormViewMode::update,
                              .openInScreenFlag = true})
                .navigate();
        });
}

}  // namespace plexar
