/*
 * Picks the body of a tab by its state and kind, and passes the signals of what it holds on to the
 * form. Pending, failed and empty tabs end the constructor early; a one-record tab, a read-only
 * page and a lines tab go on to get the message bar. So `_record`, `_lines` and the bar may each
 * be null, and at most one of the first two is set. Adding a first line carries the tab's document
 * number to the worker and looks the documents up when the job runs, not when the tab is drawn.
 */
#include "ui/form_screen/form_tab_body.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/form_model/line_menu_parts.h"
#include "core/form_model/line_rows.h"
#include "ui/field_widgets/field_edit_sink.h"
#include "ui/field_widgets/generic_form_field.h"
#include "ui/form_screen/form_message_bar.h"
#include "ui/form_screen/form_section_list.h"
#include "ui/form_screen/record_link_buttons.h"
#include "ui/form_screen/single_record_view.h"
#include "ui/form_lines/form_lines_view.h"
#include "ui/form_lines/screen_form_navigator.h"
#include "ui/shell/status_views.h"

namespace plexar {

FormTabBody::FormTabBody(const ScreenContext& screens, const FormTabView& tab, FindViewDocuments findDocuments,
                         const std::optional<AppInstance>& appInstance, std::shared_ptr<const MenuPath> menuPath,
                         const DeviceDetails& device, QWidget* parent)
    : QWidget(parent), _device(device)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Both early states come before the switch, so the kind of body is not read for a tab that is
    // still waiting or has failed.
    if (tab.pending) {
        layout->addWidget(new plain::ShowHeaderStatus(this));
        return;
    }
    if (tab.failed) {
        layout->addWidget(new plain::ShowUnKnownStatus(this));
        return;
    }
    switch (tab.body) {
    case TabBodyKind::singleEntity:
    case TabBodyKind::nonFormPage: {
        const RecordLinkPlace links{.appInstance = appInstance,
                                    .menuPath = std::move(menuPath),
                                    .formTabTitle = tab.title,
                                    .documents = tab.documents};
        // Made for both kinds. The read-only page takes the list as it is, without the view that
        // can switch to a step form, so record() stays null there.
        QWidget* details = sectionList(screens, tab, findDocuments, links);
        if (tab.body == TabBodyKind::nonFormPage) {
            layout->addWidget(details, 1);
            break;
        }
        _record = new SingleRecordView(screens, tab, findDocuments, details, this);
        connect(_record, &SingleRecordView::saveRequested, this, &FormTabBody::saveRequested);
        // The other presentation is made anew from the record as the last one left it.
        connect(_record, &SingleRecordView::viewChosen, this, [this](FormDisplayType type) {
            // The choice goes out first, so that whoever redraws the tab on linesChanged() can
            // already know it and hand it to showView().
            emit viewChosen(type);
            emit linesChanged();
        });
        layout->addWidget(_record, 1);
        break;
    }
    case TabBodyKind::multipleEntity:
        _lines = new FormLinesView(screens, tab, findDocuments, appInstance, this);
        connect(_lines, &FormLinesView::linesChanged, this, &FormTabBody::linesChanged);
        connect(_lines, &FormLinesView::saveRequested, this, &FormTabBody::saveRequested);
        connect(_lines, &FormLinesView::viewChosen, this, &FormTabBody::viewChosen);
        layout->addWidget(_lines, 1);
        break;
    case TabBodyKind::noElements:
        // Without a first line to add, the text alone fills the tab. Otherwise text and button
        // stand together in the middle, between two equal stretches.
        if (!tab.takesFirstLine) {
            layout->addWidget(new StatusText(QString::fromStdString(tab.text), screens.textStyles(), 0, this), 1);
            return;
        }
        layout->addStretch(1);
        layout->addWidget(new StatusText(QString::fromStdString(tab.text), screens.textStyles(), 0, this));
        layout->addWidget(firstLineButton(screens, tab, findDocuments, appInstance), 0, Qt::AlignHCenter);
        layout->addStretch(1);
        return;
    }
    // The bar floats over the body, so a message stays in view while the user works on.
    _messageBar = FormMessageBar::overBody(
        screens, this, _device.deviceWidth.value_or(1024),
        tab.document ? tab.document->searchResultDisplayType : SearchResultDisplayType::LIST);
}

QPushButton* FormTabBody::firstLineButton(const ScreenContext& screens, const FormTabView& tab,
                                          const FindViewDocuments& findDocuments,
                                          const std::optional<AppInstance>& appInstance)
{
    auto* button = new QPushButton(tr("Add New Entity"), this);
    button->setObjectName(QStringLiteral("addFirstLine"));
    button->setCursor(Qt::PointingHandCursor);
    // Captured by value, as the click can come long after `tab` and the other references are gone.
    // The navigator is shared with the job, which keeps it alive until the worker is done with it.
    connect(button, &QPushButton::clicked, this, [this, screens, findDocuments, id = tab.documents, title = tab.title,
                                                  appInstance] {
        auto navigator = std::make_shared<ScreenFormNavigator>(screens, this, [] {});
        screens.worker().call<bool>(
            [findDocuments, id, title, appInstance, navigator](Session& session) {
                // The documents may be gone since the tab was drawn; the result is then false, as
                // when no line was added, and no redraw is asked for.
                const std::optional<FieldDocuments> shown = findDocuments(id);
                return shown && LineRows::addFirst(LineMenuParts::of(session),
                                                   {.tabDocument = shown->formHeader,
                                                    .parentDocument = shown->enclosingFormHeader(),
                                                    .formTabTitle = title,
                                                    .appInstance = appInstance,
                                                    .page = shown->page},
                                                   *navigator);
            },
            this, [this](bool added) {
                if (added)
                    emit linesChanged();
            });
    });
    return button;
}

QWidget* FormTabBody::sectionList(const ScreenContext& screens, const FormTabView& tab,
                                  const FindViewDocuments& findDocuments, const RecordLinkPlace& links)
{
    // One sink serves all the fields of the tab. Its callback holds a guarded pointer, so a call
    // that comes after the body is gone emits nothing.
    auto sink = std::make_shared<FieldEditSink>(
        screens.worker(), documentsNamed(findDocuments, tab.documents),
        [body = QPointer<FormTabBody>(this)] {
            if (body)
                emit body->refreshRequested();
        });
    const FormHeaderSnapshot document = tab.document;
    // Each section keeps a copy of this factory and calls it again when cells scroll into view,
    // after this method has returned, so it must own everything it uses.
    const FormSectionView::CellFactory makeCell = [sink, document, screens, findDocuments,
                                                   links](const CellLayout& cell, QWidget* parent) -> QWidget* {
        switch (cell.kind) {
        case CellLayout::Kind::links:
            return new RecordLinkButtons(screens, links, findDocuments, cell.key, cell.value, parent);
        case CellLayout::Kind::textLine:
            return new QLabel(QString::fromStdString(cell.text), parent);
        case CellLayout::Kind::control:
            break;
        }
        // The section keeps its layout unchanged; the document is added to a copy that goes to the
        // field.
        FieldDescription description = cell.description;
        description.formHeader = document;
        return new GenericFormField(screens, std::move(description), sink, parent);
    };
    return new FormSectionList(tab.sections, makeCell, _device, screens.colorScheme(), this);
}

void FormTabBody::showView(FormDisplayType type)
{
    if (_lines)
        _lines->showView(type);
    // The record is told only step or not step, so every other type counts as leaving the step
    // form.
    if (_record)
        _record->showStepForm(type == FormDisplayType::step);
}

QList<FormSectionView*> FormTabBody::sections() const
{
    // Searches the whole tree, not just direct children, because the section list may sit inside
    // the single-record view.
    return findChildren<FormSectionView*>();
}

}  // namespace plexar
