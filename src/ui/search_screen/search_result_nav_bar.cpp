/*
 * Drives the three buttons under a result page and carries out what they offer. switchView()
 * changes the display type here, has it kept in the session's settings and tells the owner through
 * _onDisplayType. showCharts(), saveResult() and download() copy what they need from _request and
 * _page into a task for the worker and show the answer as a menu or a sheet. They work on the page
 * last given, so setPage() has to follow each new page.
 */
#include "ui/search_screen/search_result_nav_bar.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

#include "core/session/local_data.h"
#include "core/session/session.h"
#include "core/form_model/form_navigator.h"
#include "core/output/search_result_export.h"
#include "core/search/result_nav_bar.h"
#include "core/search/saved_search_naming.h"
#include "ui/charts/generic_chart.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/core_worker.h"
#include "ui/common/material_icons.h"
#include "ui/common/shell_colors.h"
#include "ui/common/snack_bar.h"
#include "ui/screen_navigation/open_screen.h"

namespace plexar {
namespace {

constexpr int kBarWidth = 400;

// The scheme's header text, or black or white where it does not read on the bar.
QColor headerText(const ColorScheme& scheme)
{
    return QColor::fromRgba(shellColors(scheme).headerText);
}

QToolButton* barItem(const ColorScheme& scheme, const QString& name, const QString& label, const QString& icon,
                     const QString& tooltip)
{
    auto* item = new QToolButton;
    item->setObjectName(name);
    item->setText(label);
    item->setIcon(MaterialIcons::icon(icon, headerText(scheme), 24));
    item->setToolTip(tooltip);
    item->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    item->setAutoRaise(true);
    // A checkable button flips its own state on a click, before clicked is sent; select() then
    // sets all three so that one is checked.
    item->setCheckable(true);
    // Flat on the bar: the view shown is underlined, so its label stays on the bar's colour.
    item->setStyleSheet(QStringLiteral("QToolButton { color: %1; background: transparent; border: none;"
                                       " padding: 2px 8px; }"
                                       " QToolButton:checked { border-bottom: 2px solid %1; }"
                                       " QToolButton::menu-button { background: transparent; border: none; }")
                            .arg(headerText(scheme).name()));
    return item;
}

BottomSheetOptions inHeaderColour(const ColorScheme& scheme)
{
    return {.color = QColor::fromRgba(scheme.headerBg)};
}

// Carries the title along with the charts, so the message for an empty list names the entity that
// was asked about even if the page has changed since.
struct ChartsFound {
    Result<std::vector<ChartHeader>> charts;
    std::string docTitle;
};

}  // namespace

SearchResultNavBar::SearchResultNavBar(const ScreenContext& screens, SearchResultDisplayType displayType,
                                       SearchScreenRequest request, ResultPageView page,
                                       DisplayTypeChanged onDisplayType, QWidget* parent)
    : QWidget(parent),
      _screens(screens),
      _displayType(displayType),
      _request(std::move(request)),
      _page(std::move(page)),
      _onDisplayType(std::move(onDisplayType)),
      _switch(barItem(screens.colorScheme(), QStringLiteral("switchView"), QString(), QString(), QString())),
      _charts(barItem(screens.colorScheme(), QStringLiteral("charts"), tr("Charts"), QStringLiteral("insert_chart"),
                      tr("View all available charts"))),
      // Its face saves the query, and says so; the arrow beside it opens the menu of the
      // result's actions.
      _actions(barItem(screens.colorScheme(), QStringLiteral("actions"), tr("Save Result"),
                       QStringLiteral("add_to_queue"), tr("Save the query of this result")))
{
    setObjectName(QStringLiteral("searchResultNavBar"));
    setFixedWidth(kBarWidth);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QToolButton* item : {_switch, _charts, _actions})
        layout->addWidget(item, 1);
    // _switch was made without text or icon; this fills them in from _displayType.
    showSwitch();
    select(0);

    auto* menu = new QMenu(_actions);
    menu->addAction(MaterialIcons::icon(QStringLiteral("add_to_queue"), Qt::black, 24), tr("Save Result"), this,
                    &SearchResultNavBar::saveResult);
    menu->addAction(MaterialIcons::icon(QStringLiteral("download"), Qt::black, 24), tr("Download"), this,
                    &SearchResultNavBar::download);
    _actions->setMenu(menu);
    // MenuButtonPopup splits the button: the face sends clicked, the arrow opens the menu. The
    // menu entries call saveResult() and download() directly, past servesEntity() and select().
    _actions->setPopupMode(QToolButton::MenuButtonPopup);

    connect(_switch, &QToolButton::clicked, this, &SearchResultNavBar::switchView);
    connect(_charts, &QToolButton::clicked, this, &SearchResultNavBar::showCharts);
    connect(_actions, &QToolButton::clicked, this, [this] {
        if (!servesEntity()) {
            select(_selectedIndex);
            return;
        }
        select(2);
        saveResult();
    });
}

// Keeps the checked button and _selectedIndex in step. Calling it with the current index is how a
// refused click is undone.
void SearchResultNavBar::select(int index)
{
    _selectedIndex = index;
    _switch->setChecked(index == 0);
    _charts->setChecked(index == 1);
    _actions->setChecked(index == 2);
}

// The button names the view a click leads to, not the one shown: while the list is shown it says
// "Table", in any other view "List".
void SearchResultNavBar::showSwitch()
{
    const bool toTable = _displayType == SearchResultDisplayType::LIST;
    _switch->setText(toTable ? tr("Table") : tr("List"));
    _switch->setToolTip(toTable ? tr("View Results In Table") : tr("View Results In List"));
    _switch->setIcon(MaterialIcons::icon(toTable ? QStringLiteral("table_chart") : QStringLiteral("list"),
                                         headerText(_screens.colorScheme()), 24));
}

void SearchResultNavBar::switchView()
{
    // Set before the rest: the kept setting, the face of the button and the callback all take the
    // new value from it.
    _displayType = switchedDisplayType(_displayType);
    select(0);
    _screens.worker().post([type = _displayType](Session& session) { session.changeSettings().keepDisplayType(type); });
    showSwitch();
    if (_onDisplayType)
        _onDisplayType(_displayType);
}

// The sheet with the reason is shown here on a refusal, so callers only have to put their button
// back.
bool SearchResultNavBar::servesEntity()
{
    if (servesBarActions(_request.entityDefinition.get()))
        return true;
    showBottomSheet(_screens.look(), this, QString::fromUtf8(kNotForLocalEntities),
                    inHeaderColour(_screens.colorScheme()));
    return false;
}

// Asks the worker for the charts of the entity and opens them as a menu at the button. A failure
// and an empty list take the icon off the button; an answer with charts puts it back.
void SearchResultNavBar::showCharts()
{
    if (!servesEntity()) {
        // With the view switch last used, _selectedIndex is 0: the click has checked "Charts", and
        // this unchecks it and checks the switch again.
        select(_selectedIndex);
        return;
    }
    select(1);
    _screens.worker().call<ChartsFound>(
        [definition = _request.entityDefinition, docTitle = _page.searchPage.docTitle.value_or("")](Session& session) {
            return ChartsFound{chartsForSearchResult(localData(session), *definition), docTitle};
        },
        this, [this](ChartsFound found) {
            if (!found.charts) {
                _charts->setIcon(QIcon());
                showFailure(_screens.look(), this, found.charts.error());
                return;
            }
            if (found.charts->empty()) {
                _charts->setIcon(QIcon());
                showBottomSheet(_screens.look(), this,
                                QString::fromUtf8(kNoChartFoundFor) + QString::fromStdString(found.docTitle),
                                inHeaderColour(_screens.colorScheme()));
                return;
            }
            _charts->setIcon(
                MaterialIcons::icon(QStringLiteral("insert_chart"), headerText(_screens.colorScheme()), 24));
            // The menu can live on the stack because exec() returns only after it has closed; a
            // chosen entry has been triggered by then.
            QMenu menu(this);
            menu.setObjectName(QStringLiteral("chartMenu"));
            for (const ChartHeader& chart : *found.charts) {
                QAction* entry = menu.addAction(MaterialIcons::icon(QStringLiteral("insert_chart"), Qt::black, 24),
                                                QString::fromStdString(chartEntryLabel(chart)));
                connect(entry, &QAction::triggered, this, [this, chart] {
                    openScreen(this, [&]() -> QWidget* {
                        return new GenericChart(_screens, {.chartHeader = chart, .rows = _page.rows});
                    });
                });
            }
            menu.exec(_charts->mapToGlobal(QPoint(0, 0)));
        });
}

// Saves the query behind the shown page. The check for a menu path and a service runs inside the
// task, so a result without either comes back as an error and is shown in the same way as a failed
// save.
void SearchResultNavBar::saveResult()
{
    _screens.worker().call<Result<SavedSearchResult>>(
        [service = _page.service, menuPath = _request.menuPath](Session& session) -> Result<SavedSearchResult> {
            if (!menuPath || !service)
                return Error{"This result has no menu path to save the query for"};
            return saveSearchResult(localData(session), session.now(), *service->searchResult, *menuPath);
        },
        this, [this](Result<SavedSearchResult> saved) {
            if (!saved) {
                showBottomSheet(_screens.look(), this, QString::fromStdString(saved.error()),
                                {.color = QColor::fromRgba(kFailureDeepOrange)});
                return;
            }
            showBottomSheet(_screens.look(), this, QString::fromStdString(savedQueryCreatedText(*saved)));
        });
}

// Exports the rows of the page at hand, not those of the whole result. The outcome comes back as
// one text, so the answer has no branch for a failure.
void SearchResultNavBar::download()
{
    // The request's menu path goes first; the entity's own path is read only when there is none.
    std::optional<std::string> pathUrl =
        _request.menuPath ? _request.menuPath->pathUrl : _request.entityDefinition->entityPath;
    _screens.worker().call<std::string>(
        [rows = _page.rows, pathUrl](Session& session) {
            return searchResultExportText(exportSearchResult(session.files(), session.now(), rows, pathUrl));
        },
        this,
        [this](std::string text) {
            showBottomSheet(_screens.look(), this, QString::fromStdString(text),
                            inHeaderColour(_screens.colorScheme()));
        });
}

}  // namespace plexar
