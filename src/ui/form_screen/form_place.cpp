/*
 * Records where the user is on a form's tabs and restores it on tabs built from new widgets.
 * Taking a place reads only the current tab. Showing it selects the tab at once and leaves the
 * rest to a timer, in a fixed order: open rows, layout, scrolling, focus. Old and new widgets are
 * matched by their order, so rows and scroll values are applied only when the counts agree; the
 * focus is found by cell or by the field's object name.
 */
#include "ui/form_screen/form_place.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>

#include "ui/field_widgets/generic_form_field.h"
#include "ui/form_lines/form_lines_view.h"
#include "ui/form_lines/line_row_list.h"

namespace plexar {
namespace {

// The scroll areas of a tab's body, in order; those inside a field (its text box, its list
// of choices) scroll with the field, not with the body.
QList<QAbstractScrollArea*> bodyScrollAreas(const QWidget& body)
{
    QList<QAbstractScrollArea*> areas;
    for (QAbstractScrollArea* area : body.findChildren<QAbstractScrollArea*>()) {
        bool inField = false;
        for (const QWidget* up = area->parentWidget(); up && up != &body && !inField; up = up->parentWidget())
            inField = qobject_cast<const GenericFormField*>(up) != nullptr;
        if (!inField)
            areas.append(area);
    }
    return areas;
}

// The widget of the tab's body that has the keyboard focus, or had it last in its window.
const QWidget* focusedIn(const QWidget& body)
{
    // When the application's focus is elsewhere, such as in another window, the body's own window
    // still remembers which of its widgets had it.
    for (const QWidget* focused : {QApplication::focusWidget(), body.window()->focusWidget()})
        if (focused && body.isAncestorOf(focused))
            return focused;
    return nullptr;
}

const GenericFormField* fieldHolding(const QWidget* widget, const QWidget& body)
{
    for (const QWidget* up = widget; up && up != &body; up = up->parentWidget())
        if (const auto* field = qobject_cast<const GenericFormField*>(up))
            return field;
    return nullptr;
}

}  // namespace

FormPlace FormPlace::of(const QTabWidget& tabs)
{
    FormPlace place;
    place._tab = tabs.currentIndex();
    const QWidget* body = tabs.currentWidget();
    if (!body)
        return place;
    for (const QAbstractScrollArea* area : bodyScrollAreas(*body))
        place._scrolled.emplace_back(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
    const QWidget* focused = focusedIn(*body);
    for (const FormLinesView* lines : body->findChildren<FormLinesView*>()) {
        place._openRows.push_back(lines->listView()->openRows());
        // The first list that knows the focused widget supplies the cell, while the open rows of
        // every list are still gathered so that the counts can match later.
        if (!place._cell)
            place._cell = lines->cellOf(focused);
    }
    if (const GenericFormField* field = fieldHolding(focused, *body); field && !place._cell)
        place._field = field->objectName();
    return place;
}

FormPlace FormPlace::onCell(int tab, const LineCellAt& cell) const
{
    FormPlace place;
    place._tab = tab;
    // Scroll values and open rows fit only the tab they were taken from; for another tab they stay
    // empty.
    if (tab == _tab) {
        place._scrolled = _scrolled;
        place._openRows = _openRows;
    }
    place._cell = cell;
    return place;
}

void FormPlace::showOn(QTabWidget& tabs) const
{
    // With three tabs, a saved index of 4 selects the last one, 2, and an index of -1 selects the
    // first.
    tabs.setCurrentIndex(std::clamp(_tab, 0, tabs.count() - 1));
    // The new body has its sizes, and so its scroll ranges, once its layouts have run: they
    // run first, all of them.
    QTimer::singleShot(0, &tabs, [tabs = QPointer<QTabWidget>(&tabs), place = *this] {
        QWidget* body = tabs ? tabs->currentWidget() : nullptr;
        if (!body)
            return;
        const QList<FormLinesView*> lines = body->findChildren<FormLinesView*>();
        if (static_cast<std::size_t>(lines.size()) == place._openRows.size())
            for (qsizetype at = 0; at < lines.size(); ++at)
                lines[at]->listView()->showRowsOpen(place._openRows[static_cast<std::size_t>(at)]);
        // Opening rows can change the content's height. The pending layouts run now because a
        // scroll bar cuts a value to its current range, which may still be too short.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QList<QAbstractScrollArea*> areas = bodyScrollAreas(*body);
        if (static_cast<std::size_t>(areas.size()) == place._scrolled.size())
            for (qsizetype at = 0; at < areas.size(); ++at) {
                areas[at]->horizontalScrollBar()->setValue(place._scrolled[static_cast<std::size_t>(at)].x());
                areas[at]->verticalScrollBar()->setValue(place._scrolled[static_cast<std::size_t>(at)].y());
            }
        // A saved cell takes precedence over a field name, and the first list that accepts it ends
        // the search.
        if (place._cell) {
            for (FormLinesView* shown : lines)
                if (shown->focusCell(*place._cell))
                    return;
        } else if (!place._field.isEmpty()) {
            if (auto* field = body->findChild<GenericFormField*>(place._field))
                field->setFocus(Qt::OtherFocusReason);
        }
    });
}

}  // namespace plexar
