#pragma once
// The body of a form tab holding several rows: the rows' line documents shown as a list of
// panels, as a table or as a step form, with two buttons that switch to the other views. A row menu's
// choice runs on the core worker against the tab's live documents, found there by the
// tab's number; when it has run, the view tells its owner to draw the tab again, and so
// it does when the user switches views: every view shows the lines as the last one left
// them. A line just added opens for typing when the tab is drawn.
#include <QWidget>
#include <optional>

#include "core/form_model/form_screen_view.h"
#include "core/util/enums.h"
#include "ui/common/screen_context.h"
#include "ui/form_lines/line_cell_at.h"

class QStackedWidget;
class QToolButton;

namespace plexar {

class FloatingButtons;
class LineRowList;
class LineTableView;
class StepFormView;

class FormLinesView final : public QWidget {
    Q_OBJECT
public:
    // `findDocuments` finds, on the worker, the documents the tab's numbers name.
    FormLinesView(const ScreenContext& screens, const FormTabView& tab, FindViewDocuments findDocuments,
                  const std::optional<AppInstance>& appInstance, QWidget* parent = nullptr);

    FormDisplayType displayType() const { return _displayType; }
    void showView(FormDisplayType type);
    LineRowList* listView() const { return _list; }
    LineTableView* tableView() const { return _table; }
    StepFormView* stepView() const { return _step; }
    // The two view switches, in order.
    QList<QToolButton*> switchButtons() const;
    // The cell of the shown list or table that holds `focused`; none outside them.
    std::optional<LineCellAt> cellOf(const QWidget* focused) const;
    // The keyboard focus on that cell of the shown list or table (the step form shows its
    // row); false where the view shows no such cell.
    bool focusCell(const LineCellAt& cell);

signals:
    // A row menu's choice has changed the tab's documents, or the view switched: the tab
    // is to be drawn again from its documents.
    void linesChanged();
    // The user switched to another view; the owner keeps it for the tab's next drawing.
    void viewChosen(FormDisplayType type);
    // The step form's Save: the form that owns the tab saves itself. Without a receiver the
    // user is told that nothing can save here.
    void saveRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void onRowAction(int row, FormAction action);
    void requestSave();
    void openRowForTyping(std::size_t row);

    ScreenContext _screens;
    FormTabView _tab;
    FindViewDocuments _findDocuments;
    std::optional<AppInstance> _appInstance;
    FormDisplayType _displayType = FormDisplayType::list;
    QStackedWidget* _pages;
    LineRowList* _list;
    LineTableView* _table;
    StepFormView* _step;
    FloatingButtons* _switches;
};

}  // namespace plexar
