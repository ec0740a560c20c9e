/*
 * Shows one page of result rows in two views stacked in the same place: a read-only table whose
 * row actions go back to the owner, and a grid of lines whose cells can be edited. setRows keeps
 * the page as JSON, rebuilds the table and applies the current mode again. Entering edit mode
 * fills the grid here and makes the matching lines in a document used on the core worker. Saving
 * carries the grid's edits to that document by line number, and the outcomes come back the same
 * way, so both must be built from the same rows in the same order.
 */
#include "ui/search_screen/search_result_table_view.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QStackedLayout>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/form_model/form_navigator.h"
#include "core/search/result_table_lines.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/core_worker.h"
#include "ui/common/material_icons.h"
#include "ui/common/pending_edit.h"
#include "ui/common/window_device.h"
#include "ui/search_screen/result_lines_model.h"
#include "ui/table/qorvane_table.h"

namespace plexar {
namespace {

// An icon button of the strip over the table, in the page's colour for icons.
QToolButton* stripButton(const QString& name, const QString& icon)
{
    // Made without a parent: it belongs to the view once the strip is part of the view's layout.
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setIcon(MaterialIcons::icon(icon, button->palette().color(QPalette::WindowText), 24));
    button->setAutoRaise(true);
    return button;
}

// The result screen's document: the entity's path and definition, no lines before the
// edit mode makes them.
std::unique_ptr<FormHeader> resultDocumentOf(const std::shared_ptr<const EntityDefinition>& definition)
{
    return std::make_unique<FormHeader>(
        *FormHeader::withEntity(definition ? definition->entityPath : std::nullopt, definition));
}

}  // namespace

// The document's builder copies the definition out of _request, so _request has to be declared
// before _document; the request parameter is already moved from by then.
SearchResultTableView::SearchResultTableView(const ScreenContext& screens, SearchScreenRequest request,
                                             PageRowAction onRowAction, QWidget* parent)
    : QWidget(parent),
      _screens(screens),
      _request(std::move(request)),
      _onRowAction(std::move(onRowAction)),
      _document(screens.worker(),
                [definition = _request.entityDefinition](Session&) { return resultDocumentOf(definition); }),
      _edit(stripButton(QStringLiteral("enableEdit"), QStringLiteral("edit"))),
      _save(stripButton(QStringLiteral("saveChanges"), QStringLiteral("save"))),
      _views(new QStackedLayout),
      _lines(new QTableView),
      _linesModel(new ResultLinesModel(this))
{
    setObjectName(QStringLiteral("resultTable"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* strip = new QHBoxLayout;
    strip->addStretch(1);
    strip->addWidget(_save);
    strip->addWidget(_edit);
    layout->addLayout(strip);
    layout->addLayout(_views, 1);
    _save->setToolTip(tr("Save changes"));
    // By default a tool button takes focus by Tab but not by a click. Taking it on a click too
    // makes an open cell editor lose focus.
    _save->setFocusPolicy(Qt::StrongFocus);
    connect(_edit, &QToolButton::clicked, this, [this] {
        setMode(_mode == SearchScreenMode::edit ? SearchScreenMode::readOnly : SearchScreenMode::edit);
    });
    connect(_save, &QToolButton::clicked, this, &SearchResultTableView::saveChanges);

    _lines->setModel(_linesModel);
    _lines->setObjectName(QStringLiteral("resultLines"));
    _lines->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    _lines->horizontalHeader()->setStretchLastSection(true);
    _views->addWidget(_lines);
    // There is no table before the first setRows, so this only sets up the buttons.
    setMode(SearchScreenMode::readOnly);
}

void SearchResultTableView::setRows(const Json& rows)
{
    // Anything but an array counts as an empty page, so the code below can treat _rows as a list.
    _rows = rows.is_array() ? rows : Json::array();
    showReadOnlyTable();
    setMode(_mode);
}

void SearchResultTableView::showReadOnlyTable()
{
    if (_table) {
        // deleteLater, because a rebuild may be started from one of the old table's own callbacks.
        _views->removeWidget(_table);
        _table->deleteLater();
    }
    std::vector<Json> rows(_rows.begin(), _rows.end());
    // The table hands back the row's JSON, and the owner wants its number on the page, so the row
    // is looked up by value. Of equal rows the first one's number is given; a row no longer on the
    // page does nothing.
    auto openRow = [this](const Json& row) {
        const auto at = std::find(_rows.begin(), _rows.end(), row);
        if (at != _rows.end())
            _onRowAction(static_cast<int>(at - _rows.begin()), FormAction::view);
    };
    QorvaneTableOptions options{
        .cloudCompleteButtonAction = openRow,
        .completeButtonAction = openRow,
        .onRowAction =
            [this](FormAction action, const Json& row, int, const ButtonAction&, const ButtonAction&) {
                const auto at = std::find(_rows.begin(), _rows.end(), row);
                if (at != _rows.end())
                    _onRowAction(static_cast<int>(at - _rows.begin()), action);
            },
        .menuPath = _request.menuPath,
        .device = windowDevice(this),
    };
    _table = new QorvaneTable(_request.appInstance, _request.entityDefinition, std::move(rows),
                              QorvaneTableType::searchResult, std::move(options));
    // The lines are already in the stack and stay the current widget after this insert; the
    // setMode call in setRows brings the table to the front.
    _views->insertWidget(0, _table);
}

void SearchResultTableView::setMode(SearchScreenMode mode)
{
    _mode = mode;
    const bool editing = mode == SearchScreenMode::edit;
    _edit->setToolTip(editing ? tr("Change to readOnly mode") : tr("Enable edit button"));
    _save->setVisible(editing);
    if (!editing) {
        if (_table)
            _views->setCurrentWidget(_table);
        return;
    }
    _linesModel->setRows(_rows, _request.entityDefinition ? _request.entityDefinition->entityType : std::nullopt);
    _views->setCurrentWidget(_lines);
    // The job works on its own copy of the rows, since _rows may be replaced here while it runs.
    // The document is looked up only on the worker, and nothing is done when it is gone.
    _screens.worker().post([find = _document.finder(), rows = _rows, menuPath = _request.menuPath](Session&) {
        if (FormHeader* document = find())
            makeEditableLines(*document, rows, menuPath.get());
    });
}

void SearchResultTableView::saveChanges()
{
    commitPendingEdit(*this);  // an open cell editor hands its text over as it loses focus
    _document.call<SavedLines>(
        [edits = _linesModel->pendingEdits(), instance = _request.appInstance](Session& session, FormHeader& document) {
            // An edit whose line the document lacks is skipped: with 3 lines, numbers 0 to 2 are
            // applied and 3 is not.
            for (const LineEdit& edit : edits)
                if (edit.line < document.formLines->size())
                    changeLineValue(*(*document.formLines)[edit.line], edit.field, edit.value);
            return saveChangedLines(session, document, instance);
        },
        this, [this](const SavedLines& done) {
            for (std::size_t at = 0; at < done.lines.size(); ++at) {
                const PartOutcome& part = done.outcome.parts[at];
                const bool landed = part.ended.end == SaveEnd::landed;
                const std::string& text = !part.ended.message.empty() ? part.ended.message : std::string("Saved");
                _linesModel->setOutcome(done.lines[at], landed, QString::fromStdString(text));
            }
            const FormOutcome told = toldOutcome(done.outcome);
            showBottomSheet(_screens.look(), this, QString::fromStdString(told.wholeText()),
                            {.color = QColor::fromRgba(told.color)});
            // Emitted whatever became of the single lines, so a listener can't take it to mean
            // that all of them landed.
            emit saved();
        });
}

}  // namespace plexar
