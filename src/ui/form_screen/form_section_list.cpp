/*
 * Stacks a form's sections in a scroll area and has them make cells as these are needed. The
 * constructor gives each section its share of the first screenful; later, scrolling and Tab ask
 * the open sections for more. When a section reports new cells, the Tab order of the whole column
 * is rebuilt, and again when a cell of links draws its buttons. Focus changes anywhere in the
 * application are watched, so that a focused cell in the column can be scrolled into view.
 */
#include "ui/form_screen/form_section_list.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/common/window_device.h"
#include "ui/form_screen/record_link_buttons.h"

namespace plexar {
namespace {

constexpr int kSectionHeaderHeight = 40;
// Room kept above and below a field scrolled into view.
constexpr int kFocusMargin = 8;

}  // namespace

FormSectionList::FormSectionList(const std::vector<SectionLayout>& sections,
                                 const FormSectionView::CellFactory& makeCell, const DeviceDetails& device,
                                 const ColorScheme& scheme, QWidget* parent)
    : QScrollArea(parent)
{
    auto* list = new QWidget;
    layOutFor(*list, device);
    _column = new QVBoxLayout(list);
    const int expectedHeight = static_cast<int>(device.deviceHeight.value_or(800));
    const int expectedWidth = sectionWidth(static_cast<int>(device.deviceWidth.value_or(1024)));
    int expectedTop = 0;
    for (const SectionLayout& section : sections) {
        // Each section gets what the ones above leave of the screen: with a height of 800 and two
        // closed sections before it, 800 - 2 * 40 = 720. Below the screen the value is zero or
        // negative, and no cells are made yet.
        auto* view = new FormSectionView(section, makeCell, expectedHeight - expectedTop, expectedWidth, scheme, list);
        connect(view, &FormSectionView::cellsMade, this, &FormSectionList::followMadeCells);
        _column->addWidget(view);
        expectedTop += kSectionHeaderHeight + (view->isOpen() ? view->expectedHeight() : 0);
    }
    _column->addStretch(1);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The column itself is no Tab stop: nothing shows it focused, and what is typed there is lost.
    setFocusPolicy(Qt::ClickFocus);
    setWidget(list);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &FormSectionList::makeCellsInView);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { showFocused(now); });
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

bool FormSectionList::focusNextPrevChild(bool next)
{
    // Qt picks the next stop from widgets that exist, so the waiting cells of open sections must
    // be made before the base class moves the focus.
    for (FormSectionView* view : sections())
        if (view->isOpen())
            view->makeCells();
    return QScrollArea::focusNextPrevChild(next);
}

int FormSectionList::sectionWidth(int viewportWidth) const
{
    const QMargins margins = _column->contentsMargins();
    return viewportWidth - margins.left() - margins.right();
}

void FormSectionList::makeCellsInView(int top)
{
    // Both `top` and a section's y() are measured in the column. Scrolled to 500 in a viewport 600
    // high, the bottom is 1100: a section at 900 is filled down to 200, one at 1300 gets -200 and
    // makes nothing.
    const int bottom = top + viewport()->height();
    for (FormSectionView* view : sections())
        if (view->isOpen())
            view->makeCellsWithin(bottom - view->y());
}

void FormSectionList::followMadeCells()
{
    // The search also meets links connected in earlier rounds; the unique connection keeps one
    // signal from running the ordering several times.
    for (RecordLinkButtons* links : widget()->findChildren<RecordLinkButtons*>())
        connect(links, &RecordLinkButtons::partsShown, this, &FormSectionList::orderTabStops, Qt::UniqueConnection);
    orderTabStops();
}

void FormSectionList::orderTabStops()
{
    QWidget* previous = nullptr;
    const auto follow = [&previous](QWidget* stop) {
        if (previous)
            QWidget::setTabOrder(previous, stop);
        previous = stop;
    };
    for (FormSectionView* view : sections()) {
        if (view->header())
            follow(view->header());
        for (QWidget* cell : view->cells()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (cell->focusPolicy() != Qt::NoFocus) {
                follow(cell);  // a field, whose input and actions move with it
                continue;
            }
            for (QWidget* part : cell->findChildren<QWidget*>())  // the buttons of a cell of links
                if ((part->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
                    follow(part);
        }
    }
}

void FormSectionList::showFocused(QWidget* focused)
{
    if (!focused || !widget()->isAncestorOf(focused))
        return;
    // The whole cell, the field's label with it, once the cells this key press made are laid out.
    QWidget* shown = focused;
    // Ends below the column widget, so both parents taken here exist. A focused header lies in no
    // cell and is shown by itself.
    for (QWidget* above = focused; above != widget(); above = above->parentWidget())
        if (const auto* view = qobject_cast<FormSectionView*>(above->parentWidget()->parentWidget());
            view && above->parentWidget() == view->cells())
            shown = above;
    QTimer::singleShot(0, this, [this, shown = QPointer<QWidget>(shown)] {
        if (!shown)
            return;
        const QRect area(shown->mapTo(widget(), QPoint(0, 0)), shown->size());
        // ensureVisible() takes a point and the margins around it: a cell 80 high at y 500 has its
        // centre at 539 and a margin of 40 + 8 = 48, so 491 to 587 is brought into view.
        ensureVisible(area.center().x(), area.center().y(), area.width() / 2 + kFocusMargin,
                      area.height() / 2 + kFocusMargin);
    });
}

}  // namespace plexar
