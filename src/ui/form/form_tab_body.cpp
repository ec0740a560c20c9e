/*
 * Picks one body for a form tab in the constructor: a status for a pending or failed tab, a
 * scrolling column of sections, the lines view or a plain text. The section and lines bodies go on
 * to get the message bar; the others return early and leave it null. sectionList gives its
 * sections one cell factory, whose fields share one edit sink, and asks open sections for more
 * cells as the user scrolls.
 */
#include "ui/form/form_tab_body.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/fields/field_edit_sink.h"
#include "ui/fields/generic_form_field.h"
#include "ui/form/form_message_bar.h"
#include "ui/form_lines/form_lines_view.h"
#include "ui/form/form_section_view.h"
#include "ui/navigation/flow_layout.h"
#include "ui/shell/status_views.h"

namespace plexar {
namespace {

// The height a header is reckoned at while the tops of later sections are estimated, before a
// layout has run.
constexpr int kSectionHeaderHeight = 40;

// The link buttons of a cell; what a link does is the record links' part.
QWidget* linkButtons(const Json& links, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* flow = new FlowLayout(box);
    flow->setSpacing(8);
    for (const Json& link : links) {
        // An object is named by its "name", else its "rel", else "Link"; a link that is no object
        // gets "Link" and an empty tooltip.
        const std::string name = link.is_object() ? link.value("name", link.value("rel", std::string("Link"))) : "Link";
        auto* button = new QPushButton(QString::fromStdString(name), box);
        button->setToolTip(QString::fromStdString(link.is_object() ? link.value("href", std::string()) : ""));
        flow->addWidget(button);
    }
    return box;
}

}  // namespace

FormTabBody::FormTabBody(CoreWorker& worker, const FormTabView& tab, FormHeaderPtr form,
                         const std::optional<AppInstance>& appInstance, const DeviceDetails& device,
                         QWidget* parent)
    : QWidget(parent), _device(device)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (tab.pending) {
        layout->addWidget(new ShowHeaderStatus(this));
        return;
    }
    if (tab.failed) {
        layout->addWidget(new ShowUnKnownStatus(this));
        return;
    }
    switch (tab.body) {
    case TabBodyKind::singleEntity:
    case TabBodyKind::nonFormPage:
        layout->addWidget(sectionList(worker, tab, std::move(form)), 1);
        break;
    case TabBodyKind::multipleEntity:
        _lines = new FormLinesView(worker, tab, std::move(form), appInstance, this);
        connect(_lines, &FormLinesView::linesChanged, this, &FormTabBody::linesChanged);
        connect(_lines, &FormLinesView::saveRequested, this, &FormTabBody::saveRequested);
        layout->addWidget(_lines, 1);
        break;
    case TabBodyKind::noElements:
        layout->addWidget(new StatusText(QString::fromStdString(tab.text), StatusLook::styled, 0, this), 1);
        return;
    }
    _messageBar = new FormMessageBar(worker, _device.deviceWidth.value_or(1024), 0, this);
    layout->addWidget(_messageBar, 0, Qt::AlignRight);
}

QWidget* FormTabBody::sectionList(CoreWorker& worker, const FormTabView& tab, FormHeaderPtr form)
{
    // Edits go to the live document, while the fields are drawn from the snapshot copied below.
    // The factory holds the sink by shared pointer, so it outlives this call.
    auto sink = std::make_shared<FieldEditSink>(worker, FieldDocuments{tab.liveDocument, std::move(form)});
    // Copied, because the factory may run after `tab` is gone.
    const FormHeaderSnapshot document = tab.document;
    const FormSectionView::CellFactory makeCell = [sink, document](const CellLayout& cell, QWidget* parent) -> QWidget* {
        switch (cell.kind) {
        case CellLayout::Kind::links:
            return linkButtons(cell.links, parent);
        case CellLayout::Kind::textLine:
            return new QLabel(QString::fromStdString(cell.text), parent);
        case CellLayout::Kind::control:
            break;
        }
        FieldDescription description = cell.description;
        description.formHeader = document;
        return new GenericFormField(std::move(description), sink, parent);
    };
    // Cells beyond the first screenful wait until they scroll into view.
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    const int viewHeight = static_cast<int>(_device.deviceHeight.value_or(800));
    const int viewWidth = static_cast<int>(_device.deviceWidth.value_or(1024));
    int expectedTop = 0;
    for (const SectionLayout& section : tab.sections) {
        // The third argument is what is left of the first screen. With a height of 800 and a first
        // section open at 300, the second gets 800 - (40 + 300) = 460; a closed section takes up
        // only 40. Further down the number turns negative.
        auto* view = new FormSectionView(section, makeCell, viewHeight - expectedTop, viewWidth, list);
        column->addWidget(view);
        expectedTop += kSectionHeaderHeight + (view->isOpen() ? view->expectedHeight() : 0);
    }
    // Takes the spare height, so that short sections stay together at the top.
    column->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(list);
    // Both heights are in the list's coordinates: scrolled to 300 in a viewport 500 high, the
    // bottom is 800, and a section at y 600 is asked for its first 200. Closed sections are passed
    // over.
    connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, scroll](int top) {
        const int bottom = top + scroll->viewport()->height();
        for (FormSectionView* view : sections())
            if (view->isOpen())
                view->makeCellsWithin(bottom - view->y());
    });
    return scroll;
}

QList<FormSectionView*> FormTabBody::sections() const
{
    // Searches the whole subtree, since the sections are children of the scrolled list and not of
    // this widget.
    return findChildren<FormSectionView*>();
}

}  // namespace plexar
