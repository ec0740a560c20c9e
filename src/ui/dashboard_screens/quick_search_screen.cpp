/*
 * Runs a search from the text field and shows its outcome in a body that holds one page at a time.
 * Each change of the text, and the Search button, go to startSearch, where quickSearchStart
 * decides whether to ignore the text, empty the field or search. A search puts the initial page
 * back, runs on the core worker and ends in showHits, which replaces the page with hits or a
 * message. Pages are built anew for each change and swapped by showInBody.
 */
#include "ui/dashboard_screens/quick_search_screen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

#include "core/session/local_data.h"
#include "core/session/session.h"
#include "ui/common/app_bar.h"
#include "ui/common/argb_color.h"
#include "ui/common/clear_layout.h"
#include "ui/common/core_worker.h"
#include "ui/common/material_icons.h"
#include "ui/common/window_device.h"
#include "ui/dashboard_screens/menu_path_element.h"
#include "ui/screen_navigation/menu_tap_action.h"
#include "ui/screen_navigation/primary_navigation_element.h"
#include "ui/shell/full_page_card.h"
#include "ui/shell/status_views.h"

namespace plexar {
namespace {

// An icon button of the bar, in the header text colour of `scheme`.
QToolButton* barButton(const ColorScheme& scheme, const QString& icon, const QString& tip)
{
    auto* button = new QToolButton;
    button->setIcon(MaterialIcons::icon(icon, QColor::fromRgba(scheme.headerText), 24));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

QuickSearchScreen::QuickSearchScreen(const ScreenContext& screens, QWidget* parent)
    : QWidget(parent), _screens(screens), _field(new QLineEdit),
      _search(barButton(screens.colorScheme(), QStringLiteral("search"), tr("Search"))),
      _clear(barButton(screens.colorScheme(), QStringLiteral("clear"), tr("Clear"))),
      _body(new QStackedLayout)
{
    const QString headerText = toQColor(_screens.colorScheme().headerText).name();
    _field->setObjectName(QStringLiteral("quickSearchField"));
    _field->setPlaceholderText(QStringLiteral("*, % are allowed"));
    _field->setToolTip(tr("Value To Search"));
    _field->setFrame(false);
    _field->setMinimumWidth(240);
    _field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: %1; font-size: 16px; }")
                              .arg(headerText));
    auto* bar = new AppBar(_screens.look(), tr("Value To Search"));
    bar->addAction(_field);
    bar->addAction(_search);
    bar->addAction(_clear);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addLayout(_body, 1);

    // textChanged also fires for changes made by code, so emptying the field with the Clear button
    // passes through startSearch as well.
    connect(_field, &QLineEdit::textChanged, this, &QuickSearchScreen::startSearch);
    // Repeats the search for an unchanged text, for which textChanged would not fire.
    connect(_search, &QToolButton::clicked, this, [this] { startSearch(_field->text()); });
    connect(_clear, &QToolButton::clicked, _field, &QLineEdit::clear);
    showInitial();
}

void QuickSearchScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // exchange returns the old value, so only the first show moves the focus; when the screen is
    // shown again later, the focus stays where it was.
    if (!std::exchange(_shownOnce, true))
        _field->setFocus(Qt::OtherFocusReason);
}

void QuickSearchScreen::startSearch(const QString& text)
{
    switch (quickSearchStart(text.toStdString())) {
    case QuickSearchStart::nothing:
        // The body is left as it is, so earlier hits stay visible.
        return;
    case QuickSearchStart::clearField:
        // This emits textChanged and so enters startSearch again, with an empty text, before it
        // returns. That cannot go on forever: clearing a field that is already empty emits
        // nothing.
        _field->clear();
        return;
    case QuickSearchStart::search:
        break;
    }
    // Removes the hits of the previous text, so that they do not stand under the new one while the
    // worker is busy.
    showInitial();
    // The request is made from the text here, before the call, so the worker's function needs
    // neither the field nor this widget. The answer comes back to showHits.
    _screens.worker().call<Result<std::vector<QuickSearchHit>>>(
        [request = QuickSearchService::requestFor(text.toStdString())](Session& session) {
            return QuickSearchService().getSearchResult(session.logins(), localData(session), request);
        },
        this, [this](Result<std::vector<QuickSearchHit>> hits) { showHits(std::move(hits)); });
}

void QuickSearchScreen::showHits(Result<std::vector<QuickSearchHit>> hits)
{
    // Read when the answer arrives, so the rows are made for the window as it is now, not as it
    // was when the search began.
    const DeviceDetails device = windowDevice(this);
    if (!hits) {
        auto* failed = new StatusText(tr(kFailed));
        failed->setObjectName(QStringLiteral("quickSearchFailed"));
        showInBody(failed);
    } else if (hits->empty()) {
        // A search that worked but found nothing gets its own card, apart from the text for a
        // failed one.
        showInBody(new FullPageCard({.message = tr(kNoData), .icon = QStringLiteral("announcement")}, device));
    } else {
        auto* list = new QWidget;
        auto* rows = new QVBoxLayout(list);
        rows->setContentsMargins(4, 4, 4, 4);
        // Each row takes the application instance of its own hit, since hits can belong to
        // different applications.
        for (const QuickSearchHit& hit : *hits)
            rows->addWidget(menuPathElement({.menuPath = hit.menuPath,
                                             .name = QString::fromStdString(hit.name),
                                             .appInstance = hit.instance},
                                            _screens, device));
        // Keeps a short list of rows at the top instead of spreading them over the height.
        rows->addStretch();
        auto* scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("quickSearchHits"));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        // Tab goes from the bar straight to the hits, each a stop that shows its focus; the
        // list's frame would be a stop between them where Return opens nothing.
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setWidget(list);
        showInBody(scroll);
    }
    // Reached by all three outcomes, after the body has its new content, so a listener can look at
    // the result at once.
    emit searched();
}

void QuickSearchScreen::showInitial()
{
    auto* initial = new QWidget;
    auto* layout = new QVBoxLayout(initial);
    layout->setContentsMargins(0, 24, 0, 0);
    auto* none = new StatusText(tr(kNoSearch));
    none->setObjectName(QStringLiteral("noSearchConducted"));
    layout->addWidget(none);
    layout->addSpacing(100);
    // The stretch pushes the button to the bottom edge, while the fixed spacing before it keeps
    // the two at least 100 apart on a low window.
    layout->addStretch();
    auto* advanced = new QPushButton(MaterialIcons::icon(QStringLiteral("search"), Qt::white, 20),
                                     tr("View Advanced Search"));
    advanced->setObjectName(QStringLiteral("viewAdvancedSearch"));
    advanced->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; font-weight: bold;"
                                           " border: none; border-radius: 0; padding: 12px; }")
                                .arg(toQColor(_screens.colorScheme().headerBg).name()));
    connect(advanced, &QPushButton::clicked, this, &QuickSearchScreen::openAdvancedSearch);
    layout->addWidget(advanced);
    showInBody(initial);
}

void QuickSearchScreen::openAdvancedSearch()
{
    // An unknown device width is passed on as 0.
    menuOnTapAction(_screens, {this, windowDevice(this).deviceWidth.value_or(0)},
                    {.uriPath = std::string("menu_path"), .entityType = EntityType::local});
}

// Emptying the layout first is essential: a QStackedLayout makes an added widget current only if
// it was empty before, so otherwise the old page would stay in view.
void QuickSearchScreen::showInBody(QWidget* content)
{
    clearLayout(*_body);
    _body->addWidget(content);
}

}  // namespace plexar
