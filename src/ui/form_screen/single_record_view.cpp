/*
 * Holds two drawings of one record in a stack and a floating button that flips between them. The
 * constructor fills the stack, wires the button and then picks the opening page through
 * showStepForm, which also relabels the button for the page it leads to. A press goes through the
 * same method and then emits viewChosen, while a direct call to showStepForm emits nothing.
 */
#include "ui/form_screen/single_record_view.h"

#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/form_lines/floating_buttons.h"
#include "ui/form_lines/step_form_view.h"

namespace plexar {

SingleRecordView::SingleRecordView(const ScreenContext& screens, const FormTabView& tab,
                                   FindViewDocuments findDocuments, QWidget* details, QWidget* parent)
    : QWidget(parent),
      _steps(tab.recordSteps),
      _pages(new QStackedWidget(this)),
      _details(details),
      _switch(new FloatingButtons(this))
{
    _stepForm = new StepFormView(screens, _steps, std::move(findDocuments),
                                 {.onSave = [this] { emit saveRequested(); }}, FormEntityType::single, _pages);
    _pages->addWidget(_details);
    _pages->addWidget(_stepForm);
    connect(_switch, &FloatingButtons::pressed, this, [this] {
        // The flip comes first, so the signal below reads the page now shown: from the detailed
        // form a press reports step.
        showStepForm(!showsStepForm());
        emit viewChosen(showsStepForm() ? FormDisplayType::step : FormDisplayType::list);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_pages, 1);
    showStepForm(tab.startsInStepForm);
}

QToolButton* SingleRecordView::switchButton() const
{
    // `value(0)` yields null when the button list is empty, where indexing would not.
    return _switch->buttons().value(0);
}

bool SingleRecordView::showsStepForm() const
{
    return _pages->currentWidget() == _stepForm;
}

void SingleRecordView::showStepForm(bool stepForm)
{
    _pages->setCurrentWidget(stepForm ? static_cast<QWidget*>(_stepForm) : _details);
    if (stepForm)
        _switch->setButtons({{QString::fromLatin1(kDetailFormId), QStringLiteral("View detailed form"),
                              QStringLiteral("article"), QStringLiteral("Details")}});
    else
        _switch->setButtons({{QString::fromLatin1(kStepFormId), QStringLiteral("View simple step form"),
                              QStringLiteral("format_list_numbered"), QStringLiteral("Steps")}});
}

}  // namespace plexar
