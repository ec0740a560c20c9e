/*
 * Shows a tab's rows on one of three stacked pages, list, table or step form, all made up front
 * from the same lines. _displayType names the page shown and also decides which switches the
 * floating buttons stand for, so showView renews page and buttons together. A row action from any
 * page ends in onRowAction, which works on the tab's documents through the core worker. The pages
 * are not refilled here: linesChanged asks the owner to draw the tab again.
 */
#include "ui/form_lines/form_lines_view.h"

#include <QMetaMethod>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "core/form_model/line_collection.h"
#include "core/form_model/line_menu_parts.h"
#include "core/form_model/line_rows.h"
#include "ui/common/core_worker.h"
#include "ui/common/pending_edit.h"
#include "ui/dialogs/qor_dialog.h"
#include "ui/field_widgets/generic_form_field.h"
#include "ui/form_lines/floating_buttons.h"
#include "ui/form_lines/line_row_list.h"
#include "ui/form_lines/line_table_view.h"
#include "ui/form_lines/screen_form_navigator.h"
#include "ui/form_lines/step_form_view.h"

namespace plexar {
namespace {

// The view a switch opens, in a word.
QString labelOf(FormDisplayType target)
{
    switch (target) {
    case FormDisplayType::step:
        return QStringLiteral("Steps");
    case FormDisplayType::table:
        return QStringLiteral("Table");
    case FormDisplayType::list:
        break;
    }
    // The list, and a value without a case of its own, end here.
    return QStringLiteral("List");
}

QString iconOf(FormDisplayType target)
{
    switch (target) {
    case FormDisplayType::step:
        return QStringLiteral("format_list_numbered");
    case FormDisplayType::table:
        return QStringLiteral("table_chart");
    case FormDisplayType::list:
        break;
    }
    return QStringLiteral("view_list");
}

}  // namespace

FormLinesView::FormLinesView(const ScreenContext& screens, const FormTabView& tab, FindViewDocuments findDocuments,
                             const std::optional<AppInstance>& appInstance, QWidget* parent)
    : QWidget(parent), _screens(screens), _tab(tab), _findDocuments(std::move(findDocuments)),
      _appInstance(appInstance), _pages(new QStackedWidget(this)), _switches(new FloatingButtons(this))
{
    // The three pages share this one handler, so a row action takes the same path whichever view
    // it comes from.
    const auto act = [this](int row, FormAction action) { onRowAction(row, action); };
    _list = new LineRowList(screens, _tab.lines, _findDocuments, act, _pages);
    _table = new LineTableView(screens, _tab.lines, _findDocuments, act, _pages);
    _step = new StepFormView(screens, _tab.lines, _findDocuments,
                             {.onRowAction = act,
                              .onSave = [this] { requestSave(); }},
                             FormEntityType::multiple, _pages);
    _pages->addWidget(_list);
    _pages->addWidget(_table);
    _pages->addWidget(_step);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 16);
    layout->addWidget(_pages, 1);
    connect(_switches, &FloatingButtons::pressed, this, [this](int position) {
        // A position has a meaning only in the switches of the view now shown, so they are looked
        // up before showView changes _displayType.
        const std::vector<LineViewSwitch> switches = LineCollection::viewSwitches(_displayType);
        if (position < 0 || static_cast<std::size_t>(position) >= switches.size())
            return;
        commitPendingEdit(*this);  // the cell being typed reaches its line before the tab is drawn again
        showView(switches[static_cast<std::size_t>(position)].target);
        // Sent before linesChanged, so that a directly connected owner knows the new view by the
        // time it is told to draw the tab again.
        emit viewChosen(_displayType);
        emit linesChanged();
    });
    // Puts up the first page and its switches; until then the floating column has no buttons.
    showView(FormDisplayType::list);
}

// Emits nothing, so an owner can bring back an earlier view without this counting as a choice of
// the user and setting off another drawing.
void FormLinesView::showView(FormDisplayType type)
{
    _displayType = type;
    switch (type) {
    case FormDisplayType::table:
        _pages->setCurrentWidget(_table);
        break;
    case FormDisplayType::step:
        _pages->setCurrentWidget(_step);
        break;
    case FormDisplayType::list:
        _pages->setCurrentWidget(_list);
        break;
    }
    std::vector<FloatingButton> buttons;
    for (const LineViewSwitch& shown : LineCollection::viewSwitches(type))
        buttons.push_back({QString::fromStdString(shown.id), QString::fromStdString(shown.tooltip), iconOf(shown.target),
                           labelOf(shown.target)});
    _switches->setButtons(buttons);
}

QList<QToolButton*> FormLinesView::switchButtons() const
{
    return _switches->buttons();
}

std::optional<LineCellAt> FormLinesView::cellOf(const QWidget* focused) const
{
    switch (_displayType) {
    case FormDisplayType::table:
        // The focus may be on the table or on an editor inside it; in both cases the table's
        // current index names the cell.
        if (focused && (focused == _table || _table->isAncestorOf(focused)) && _table->currentIndex().isValid())
            return LineCellAt{_table->currentIndex().row(), _table->currentField()};
        break;
    case FormDisplayType::list:
        // Climbs from the focused widget towards the list until a field that the list knows turns
        // up. A field with a negative row is passed over and the climb goes on. Null focus skips
        // the loop and gives none.
        for (const QWidget* up = focused; up && up != _list; up = up->parentWidget())
            if (const auto* field = qobject_cast<const GenericFormField*>(up))
                if (const int row = _list->rowOf(field); row >= 0)
                    return LineCellAt{row, field->objectName()};
        break;
    case FormDisplayType::step:
        break;
    }
    return std::nullopt;
}

bool FormLinesView::focusCell(const LineCellAt& cell)
{
    switch (_displayType) {
    case FormDisplayType::table:
        return _table->focusCell(cell.row, cell.field);
    case FormDisplayType::list:
        return _list->focusField(cell.row, cell.field);
    case FormDisplayType::step:
        // The row is shown but no cell takes the focus, hence the false below.
        _step->showRow(cell.row);
        break;
    }
    return false;
}

void FormLinesView::requestSave()
{
    // A signal without a receiver is lost silently, and the user would take the press on Save for
    // a save.
    if (isSignalConnected(QMetaMethod::fromSignal(&FormLinesView::saveRequested)))
        emit saveRequested();
    else
        QorDialog::showDialogMessage(this, QStringLiteral("No function found for this action"), nullptr,
                                     QStringLiteral("Error!"));
}

void FormLinesView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The exchange empties rowToType, so the row opens for typing on the first show only and not
    // each time the user comes back to the tab. Row 0 counts too, as the optional is tested and
    // not the number.
    if (const auto row = std::exchange(_tab.lines.rowToType, std::nullopt))
        QTimer::singleShot(0, this, [this, row = *row] { openRowForTyping(row); });
}

void FormLinesView::openRowForTyping(std::size_t row)
{
    switch (_displayType) {
    case FormDisplayType::table:
        _table->typeIntoRow(static_cast<int>(row));
        break;
    case FormDisplayType::list:
        _list->typeIntoRow(static_cast<int>(row));
        break;
    case FormDisplayType::step:
        break;
    }
}

void FormLinesView::onRowAction(int row, FormAction action)
{
    // A row of -1 becomes the largest size_t and fails the range check below. The action then
    // still runs, with no values, as it does for an index past the end.
    const auto index = static_cast<std::size_t>(row);
    // The menu acts on the row as its line shows it.
    std::optional<Json> values;
    if (index < _tab.lines.rows.size())
        values = _tab.lines.rows[index].values;
    // Held by shared pointer in the task, so it lasts as long as the task does.
    auto navigator = std::make_shared<ScreenFormNavigator>(_screens, this, [] {});
    _screens.worker().call<bool>(
        [find = _findDocuments, id = _tab.documents, title = _tab.title, appInstance = _appInstance, index, action,
         values = std::move(values), navigator](Session& session) {
            const std::optional<FieldDocuments> tab = find(id);
            // The documents may no longer be found by the time the task runs; then nothing is
            // changed and no redraw is asked for.
            if (!tab)
                return false;
            const LineRowChoice choice{.tabDocument = tab->formHeader,
                                       .parentDocument = tab->enclosingFormHeader(),
                                       .formTabTitle = title,
                                       .appInstance = appInstance,
                                       .index = index,
                                       .action = action,
                                       .row = values,
                                       .page = tab->page};
            bool redrawn = false;
            // The callback sets a local by reference, and its value is read as soon as choose
            // returns.
            LineRows::choose(LineMenuParts::of(session), choice, *navigator, [&redrawn] { redrawn = true; });
            const bool added = action == FormAction::add || action == FormAction::duplicate;
            // The page hears of a new line only when an add or duplicate has led to a redraw;
            // other actions, or an add that came to nothing, skip this.
            if (redrawn && added && tab->page && tab->formHeader)
                LineCollection::lineAdded(*tab->page, title.name.value_or(""), *tab->formHeader);
            return redrawn;
        },
        this, [this](bool redrawn) {
            if (redrawn)
                emit linesChanged();
        });
}

}  // namespace plexar
