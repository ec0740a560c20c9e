#pragma once
// The body of a one-record tab: the record's sections (the detailed form) or its simple
// step form, with a button that switches to the other. A new record opens on its step
// form (not on the Actions tab); the step form's Save asks the form to save. A switch is
// told to the owner, which draws the tab anew from the record as it now is.
#include <QWidget>

#include "core/form_model/form_screen_view.h"
#include "ui/common/screen_context.h"

class QStackedWidget;
class QToolButton;

namespace plexar {

class FloatingButtons;
class StepFormView;

class SingleRecordView final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kDetailFormId = "viewDetailForm";
    static constexpr const char* kStepFormId = "viewDataInSimpleStepsFormat";

    // `details` is the detailed form, taken over; `findDocuments` finds the step form's
    // documents on the worker.
    SingleRecordView(const ScreenContext& screens, const FormTabView& tab, FindViewDocuments findDocuments,
                     QWidget* details, QWidget* parent = nullptr);

    bool showsStepForm() const;
    StepFormView* stepForm() const { return _stepForm; }
    QToolButton* switchButton() const;
    void showStepForm(bool stepForm);

signals:
    void saveRequested();
    // The user switched: step for the step form, list for the detailed form.
    void viewChosen(FormDisplayType type);

private:
    LineTableLayout _steps;  // the step form reads it for as long as it lives
    QStackedWidget* _pages;
    QWidget* _details;
    StepFormView* _stepForm;
    FloatingButtons* _switch;
};

}  // namespace plexar
