/*
 * Stacks the sections in a scroll area and delays making their cells. The constructor works with
 * an expected size, as nothing is laid out yet; resizeEvent() then fits the sections to the real
 * width, and scrolling asks open sections for the cells that come into view.
 */
#include "ui/form/form_section_list.h"

#include <QScrollBar>
#include <QVBoxLayout>

namespace plexar {
namespace {

constexpr int kSectionHeaderHeight = 40;

}  // namespace

FormSectionList::FormSectionList(const std::vector<SectionLayout>& sections,
                                 const FormSectionView::CellFactory& makeCell, QSize expected, QWidget* parent)
    : QScrollArea(parent)
{
    auto* list = new QWidget;
    _column = new QVBoxLayout(list);
    int expectedTop = 0;
    for (const SectionLayout& section : sections) {
        // Each section gets the height left on the first screen. With 800 expected and a first
        // section open at 300, the second gets 800 - 340 = 460; further down this can fall below
        // zero.
        auto* view = new FormSectionView(section, makeCell, expected.height() - expectedTop,
                                         sectionWidth(expected.width()), list);
        _column->addWidget(view);
        expectedTop += kSectionHeaderHeight + (view->isOpen() ? view->expectedHeight() : 0);
    }
    _column->addStretch(1);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(list);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &FormSectionList::makeCellsInView);
}

QList<FormSectionView*> FormSectionList::sections() const
{
    return widget()->findChildren<FormSectionView*>(Qt::FindDirectChildrenOnly);
}

void FormSectionList::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    const int width = sectionWidth(viewport()->width());
    for (FormSectionView* view : sections())
        view->fitWidth(width);
}

int FormSectionList::sectionWidth(int viewportWidth) const
{
    const QMargins margins = _column->contentsMargins();
    return viewportWidth - margins.left() - margins.right();
}

void FormSectionList::makeCellsInView(int top)
{
    // Measured from each section's own top: scrolled to 500 in a viewport 600 high, a section at
    // 900 makes cells down to 200.
    const int bottom = top + viewport()->height();
    for (FormSectionView* view : sections())
        if (view->isOpen())
            view->makeCellsWithin(bottom - view->y());
}

}  // namespace plexar
