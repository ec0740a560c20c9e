/*
 * Lays real line edits over the lower band of a horizontal header and keeps them aligned with its
 * sections. setFilterSections creates the inputs, and placeInputs positions them again whenever
 * sections, geometry or the viewport size change. Focus events of the inputs arrive in
 * eventFilter, which scrolls the parent view to the section and then queues filterRequested for
 * the owner.
 */
#include "ui/table/filter_header.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QAbstractScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace plexar {

FilterHeader::FilterHeader(int labelHeight, int filterHeight, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), _labelHeight(labelHeight), _filterHeight(filterHeight)
{
    setSectionsClickable(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(this, &QHeaderView::sectionResized, this, &FilterHeader::placeInputs);
    connect(this, &QHeaderView::sectionCountChanged, this, &FilterHeader::placeInputs);
    connect(this, &QHeaderView::geometriesChanged, this, &FilterHeader::placeInputs);
}

void FilterHeader::setFilterSections(int first, int count)
{
    // Deletes the inputs at once: pointers handed out by filterInput dangle afterwards, and typed
    // texts are lost.
    qDeleteAll(_inputs);
    _inputs.clear();
    _firstFilterSection = first;
    for (int i = 0; i < count; ++i) {
        auto* input = new QLineEdit(viewport());
        input->setFrame(false);
        input->setObjectName(QStringLiteral("filter%1").arg(first + i));
        input->installEventFilter(this);
        _inputs.push_back(input);
    }
    placeInputs();
}

QLineEdit* FilterHeader::filterInput(int section) const
{
    const int position = section - _firstFilterSection;
    return position >= 0 && position < int(_inputs.size()) ? _inputs[std::size_t(position)] : nullptr;
}

std::vector<std::pair<int, QString>> FilterHeader::filterTexts() const
{
    std::vector<std::pair<int, QString>> texts;
    for (std::size_t i = 0; i < _inputs.size(); ++i)
        texts.emplace_back(_firstFilterSection + int(i), _inputs[i]->text());
    return texts;
}

QSize FilterHeader::sizeHint() const
{
    return {QHeaderView::sizeHint().width(), _labelHeight + _filterHeight};
}

void FilterHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, rect.adjusted(0, 0, 0, -_filterHeight), logicalIndex);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: for rows 0 to 59 and a
    // filter height of 30 the cell starts at row 30.
    const QRect filterCell(rect.left(), rect.bottom() - _filterHeight + 1, rect.width(), _filterHeight);
    painter->fillRect(filterCell, palette().color(QPalette::Base).darker(104));
    painter->setPen(palette().color(QPalette::Mid));
    // drawRect paints its right and bottom lines one pixel outside the rectangle, so it is shrunk
    // to keep the outline in the cell.
    painter->drawRect(filterCell.adjusted(0, 0, -1, -1));
}

bool FilterHeader::eventFilter(QObject* watched, QEvent* event)
{
    // Focus coming back from a closed dialog or popup is not the user choosing a filter.
    if (event->type() == QEvent::FocusIn) {
        const auto input = std::find(_inputs.begin(), _inputs.end(), watched);
        if (input != _inputs.end())
            scrollToShow(_firstFilterSection + int(input - _inputs.begin()));
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Queued, so that the focus change completes before a receiver runs, which may clear
        // inputs or open a dialog.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QMetaObject::invokeMethod(this, &FilterHeader::filterRequested, Qt::QueuedConnection);
    }
    return QHeaderView::eventFilter(watched, event);
}

bool FilterHeader::viewportEvent(QEvent* event)
{
    const bool handled = QHeaderView::viewportEvent(event);
    if (event->type() == QEvent::Resize)
        placeInputs();
    return handled;
}

// The view the header belongs to scrolls sideways until the whole section shows.
void FilterHeader::scrollToShow(int section)
{
    auto* view = qobject_cast<QAbstractScrollArea*>(parentWidget());
    if (!view)
        return;
    QScrollBar* bar = view->horizontalScrollBar();
    const int left = sectionPosition(section);
    const int right = left + sectionSize(section);
    // With the bar at 100 and a viewport of 300, a section from 350 to 450 moves the bar to 150,
    // just far enough.
    if (left < bar->value())
        bar->setValue(left);
    else if (right > bar->value() + viewport()->width())
        bar->setValue(right - viewport()->width());
}

void FilterHeader::placeInputs()
{
    for (std::size_t i = 0; i < _inputs.size(); ++i) {
        const int section = _firstFilterSection + int(i);
        auto* input = _inputs[i];
        // A hidden input stays in _inputs, so filterTexts still reports its text.
        if (section >= count() || isSectionHidden(section)) {
            input->hide();
            continue;
        }
        // The inset leaves the outline drawn by paintSection visible around the input.
        input->setGeometry(sectionViewportPosition(section) + 2, _labelHeight + 1, sectionSize(section) - 4,
                           _filterHeight - 2);
        input->show();
    }
}

}  // namespace plexar
