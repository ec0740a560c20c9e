/*
 * Shows one configured chart as a card with a refresh button and an action menu over its drawing.
 * The constructor builds the frame and the menu, then calls refresh(), which puts up a progress
 * ring and reads the chart fields on the core worker; showFields() replaces the ring with a
 * message or a newly built card and emits chartShown(). A refresh reads only the fields again:
 * header, rows and menu paths stay as they were passed in, so new rows need a new widget.
 */
#include "ui/charts/generic_chart.h"

#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/definition/local_data_repository.h"
#include "core/session/local_data.h"
#include "core/session/session.h"
#include "core/util/identifier_labels.h"
#include "ui/charts/chart_message_card.h"
#include "ui/charts/chart_views.h"
#include "ui/common/app_bar.h"
#include "ui/common/clear_layout.h"
#include "ui/common/core_worker.h"
#include "ui/common/material_icons.h"
#include "ui/common/progress_ring.h"
#include "ui/common/snack_bar.h"
#include "ui/screen_navigation/navigate_form_link.h"
#include "ui/shell/status_views.h"

namespace plexar {
namespace {

constexpr int kTitleLimit = 30;
constexpr int kSideMargin = 16;

// A header without an id can have no stored fields to match; the empty list it yields makes
// showFields() show kNoFields and not an error.
Result<std::vector<ChartField>> readChartFields(Session& session, const ChartHeader& header)
{
    if (!header.id)
        return std::vector<ChartField>{};
    return localData(session).searchRecordsAsObjects<ChartField>(
        Json::object({{"chart_definition_id", *header.id}}), ChartField::kTableName, {}, true);
}

QAction* menuEntry(QMenu& menu, const QString& icon, const QColor& color, const QString& text)
{
    return menu.addAction(MaterialIcons::icon(icon, color), text);
}

}  // namespace

// The size is read from `_inputs`, not from the moved-from parameter, so `_inputs` must stay
// declared before `_width` and `_height`.
GenericChart::GenericChart(const ScreenContext& screens, GenericChartInputs inputs, QWidget* parent)
    : QWidget(parent),
      _screens(screens),
      _inputs(std::move(inputs)),
      _width(static_cast<int>(_inputs.chartHeader.drawnWidth())),
      _height(static_cast<int>(_inputs.chartHeader.drawnHeight())),
      _body(new QVBoxLayout),
      _menu(new QMenu(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (!_inputs.insideTab)
        layout->addWidget(new AppBar(_screens.look(), titleText(_inputs.chartHeader), this));
    _body->setContentsMargins(0, 0, 0, 0);
    // `_body` was created without a parent and gets its owner here. Everything shown later goes
    // into it, which leaves the title bar above untouched.
    layout->addLayout(_body, 1);

    menuEntry(*_menu, QStringLiteral("remove_circle_outline"), QColor(0xFF, 0x52, 0x52), tr("Hide"));
    menuEntry(*_menu, QStringLiteral("edit"), QColor(0xFF, 0x98, 0x00), tr("Edit"));
    menuEntry(*_menu, QStringLiteral("receipt"), QColor(0x81, 0xD4, 0xFA), tr("View Data"));
    // The actions are connected by position, so the order of the three menuEntry() calls above
    // must match the indexes below.
    const QList<QAction*> entries = _menu->actions();
    connect(entries[0], &QAction::triggered, this, [this] {
        if (_inputs.hide)
            _inputs.hide(_inputs.chartHeader);
    });
    connect(entries[1], &QAction::triggered, this, &GenericChart::edit);
    connect(entries[2], &QAction::triggered, this, &GenericChart::viewData);

    showInBody(new ShowUnKnownStatus(_screens.textStyles()));
    refresh();
}

QString GenericChart::titleText(const ChartHeader& header)
{
    // The cut comes after the conversion, so the limit of 30 counts the characters of the
    // converted title. A missing result gives an empty title.
    const std::optional<std::string> words = getCapitalWords(header.chartName);
    return QString::fromStdString(words.value_or("")).left(kTitleLimit);
}

void GenericChart::refresh()
{
    showInBody(new ProgressRing(palette().color(QPalette::Highlight), kThickRingStroke));
    _screens.worker().call<Result<std::vector<ChartField>>>(
        [header = _inputs.chartHeader](Session& session) { return readChartFields(session, header); }, this,
        [this](Result<std::vector<ChartField>> fields) { showFields(std::move(fields)); });
}

// chartShown() follows in all three cases, a failed read included, so it signals the end of a read
// and not its success.
void GenericChart::showFields(Result<std::vector<ChartField>> read)
{
    if (!read)
        showInBody(chartMessageCard(QString::fromStdString(read.error()), *this));
    else if (read->empty())
        showInBody(chartMessageCard(tr(kNoFields), *this));
    else
        showInBody(card(*read));
    emit chartShown();
}

void GenericChart::showInBody(QWidget* content)
{
    clearLayout(*_body);
    _body->addWidget(content, 1);
}

// The drawing is given the card's full size and takes off the room for title and margins itself.
// The side margins lie outside the card: one 400 wide needs 432 in its parent.
QWidget* GenericChart::card(const std::vector<ChartField>& fields)
{
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("chartCard"));
    card->setFixedSize(_width, _height);
    // The selector names the card, so border and background do not spread to the widgets inside
    // it. Alpha runs to 255: 179 is about 70 % and 31 about 12 %.
    card->setStyleSheet(QStringLiteral("#chartCard { background: rgba(255, 255, 255, 179);"
                                       " border: 1px solid rgba(0, 0, 0, 31); border-radius: 5px; }"));
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleRow());
    layout->addWidget(
        chartDrawing(_inputs.chartHeader, fields, _inputs.rows, _width, _height, _screens.chartAnimations()), 1);

    auto* outer = new QWidget;
    auto* margins = new QHBoxLayout(outer);
    margins->setContentsMargins(kSideMargin, 0, kSideMargin, 0);
    // The alignment keeps the fixed-size card in the top left corner when the parent offers more
    // space.
    margins->addWidget(card, 0, Qt::AlignTop | Qt::AlignLeft);
    return outer;
}

QWidget* GenericChart::titleRow()
{
    auto* row = new QFrame;
    row->setObjectName(QStringLiteral("chartTitleRow"));
    row->setStyleSheet(QStringLiteral("#chartTitleRow { background: rgba(0, 0, 0, 13); }"));
    auto* layout = new QHBoxLayout(row);
    // A font sized in pixels reports a point size of -1, which would be no usable margin.
    const int fontSize = font().pointSize() > 0 ? font().pointSize() : 14;
    layout->setContentsMargins(fontSize, 0, 0, 0);
    auto* name = new QLabel(QString::fromStdString(_inputs.chartHeader.chartName.value_or("")));
    name->setObjectName(QStringLiteral("chartName"));
    name->setWordWrap(true);
    name->setAlignment(Qt::AlignCenter);
    // A long name wraps at a fifth of the usable screen width, 384 on a screen 1920 wide, whatever
    // the width of the card.
    name->setMaximumWidth(screen()->availableGeometry().width() / 5);
    layout->addWidget(name);
    layout->addStretch();
    auto* refreshButton = new QToolButton;
    refreshButton->setObjectName(QStringLiteral("chartRefresh"));
    refreshButton->setIcon(MaterialIcons::icon(QStringLiteral("refresh"), Qt::black));
    refreshButton->setAutoRaise(true);
    connect(refreshButton, &QToolButton::clicked, this, &GenericChart::refresh);
    layout->addWidget(refreshButton);
    auto* menuButton = new QToolButton;
    menuButton->setObjectName(QStringLiteral("chartMenu"));
    menuButton->setIcon(MaterialIcons::icon(QStringLiteral("more_vert"), Qt::black));
    menuButton->setAutoRaise(true);
    menuButton->setPopupMode(QToolButton::InstantPopup);
    // The button does not take ownership of the menu. It belongs to the GenericChart and so
    // outlives the title row, which is built anew with each card.
    menuButton->setMenu(_menu);
    layout->addWidget(menuButton);
    return row;
}

void GenericChart::edit()
{
    const std::shared_ptr<const MenuPath>& path = _inputs.chartMenuPath;
    // A path alone is not enough: the form is built from its entity definition, so either one
    // missing ends in the notice.
    if (!path || !path->entityDefinition)
        return sayScreenNotAvailable(_screens.textStyles(), this, tr("Edit"));
    // The form is filled with the chart header's own values, taken from the inputs.
    NavigateFormLink(_screens, this,
                     {.pathUrl = "chart_header",
                      .entityDefinition = path->entityDefinition,
                      .formData = _inputs.chartHeader.toMapFromEntity(),
                      .menuPath = path,
                      .openInScreenFlag = true})
        .navigate();
}

void GenericChart::viewData()
{
    const std::shared_ptr<const MenuPath>& path = _inputs.dataMenuPath;
    if (!path || !path->entityDefinition)
        return sayScreenNotAvailable(_screens.textStyles(), this, tr("View Data"));
    // Unlike edit(), this opens the definition of the table the rows came from and hands over all
    // rows as one list under "items".
    NavigateFormLink(_screens, this,
                     {.pathUrl = "chart_header",
                      .entityDefinition = path->entityDefinition,
                      .formData = Json::object({{"items", _inputs.rows}}),
                      .menuPath = path,
                      .openInScreenFlag = true})
        .navigate();
}

}  // namespace plexar
