#pragma once
// Where the user is on a form's tabs: the tab shown, how far its body is scrolled, which
// panels of its lines are open, and the field that has the keyboard focus (by its name, with
// its row where it is a line's). Taken
// from a drawing of the form and shown on the next one, which is made of new widgets: a
// save draws the form anew, and the user stays where they were.
#include <QList>
#include <QPoint>
#include <QString>
#include <optional>
#include <vector>

#include "ui/form_lines/line_cell_at.h"

class QTabWidget;

namespace plexar {

class FormPlace final {
public:
    // Where the user is on `tabs`.
    static FormPlace of(const QTabWidget& tabs);

    // The place with the focus on a cell of the lines of the tab at `tab`, scrolled as it
    // was when that is the tab shown, else from its top.
    FormPlace onCell(int tab, const LineCellAt& cell) const;

    // Shows the place on a drawing of the form: the tab at once; the scrolling and the focus
    // once the tab is laid out, where the drawing has the same scroll areas and the field.
    void showOn(QTabWidget& tabs) const;

private:
    int _tab = 0;
    std::vector<QPoint> _scrolled;       // each scroll area of the tab's body, in order
    std::vector<QList<int>> _openRows;   // of each list of lines of the tab's body, in order
    std::optional<LineCellAt> _cell;     // the focused field's cell, where it is a line's
    QString _field;                      // the focused field; empty when none has the focus
};

}  // namespace plexar
