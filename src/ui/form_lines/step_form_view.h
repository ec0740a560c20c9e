#pragma once
// The simple step form of a record or of a line collection: one step per required field of the current
// row, the current step open on its field control with Next and Previous, and a closing
// row with Save and, for the rows of a collection, the controls and menu that move between rows.
#include <QWidget>
#include <functional>

#include "core/form/form_header.h"
#include "core/form_model/line_table_layout.h"
#include "ui/common/screen_context.h"

class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace plexar {

class StepFormView final : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(int row, FormAction action)> onRowAction{};  // add, duplicate
        std::function<void()> onSave;
    };

    // `layout` outlives the view; `findDocuments` finds, on the worker, the documents its
    // rows name. The rows of a collection (`multiple`) get the controls that move between
    // them; a single record gets none.
    StepFormView(const ScreenContext& screens, const LineTableLayout& layout, FindViewDocuments findDocuments,
                 Actions actions, FormEntityType entityType, QWidget* parent = nullptr);

    int rowIndex() const { return _rowIndex; }
    std::size_t currentStep() const { return _currentStep; }
    QStringList stepTitles() const;
    QPushButton* button(const QString& name) const;
    QToolButton* rowMenuButton() const { return _rowMenu; }
    void showRow(int row);

private:
    void rebuild();
    void focusCurrentStep();
    QWidget* stepHeader(std::size_t position, const QString& title);
    QWidget* currentStepBody(const CellLayout& cell);
    QWidget* closingRow();

    ScreenContext _screens;
    const LineTableLayout& _layout;
    FindViewDocuments _findDocuments;
    Actions _actions;
    FormEntityType _entityType;
    int _rowIndex = 0;
    std::size_t _currentStep = 0;
    std::size_t _stepCount = 0;
    QWidget* _content = nullptr;
    QToolButton* _rowMenu = nullptr;
};

}  // namespace plexar
