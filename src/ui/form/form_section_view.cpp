/*
 * Builds a section as an optional checkable header above a container of wrapping cells. The open
 * state is kept in the container's own hidden flag: a click on the header toggles it through
 * setOpen, which shows or hides the container and writes the same state back to the header. The
 * constructor calls setOpen last, once header and cells exist.
 */
#include "ui/form/form_section_view.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "ui/navigation/flow_layout.h"

namespace plexar {

FormSectionView::FormSectionView(const SectionLayout& section, const CellFactory& makeCell, QWidget* parent)
    : QWidget(parent), _cells(new QWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(0);
    if (!section.untitled) {
        _header = new QToolButton(this);
        _header->setText(QString::fromStdString(section.title));
        _header->setCheckable(true);
        _header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        _header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        _header->setStyleSheet(QStringLiteral("QToolButton { text-align: left; padding: 8px; letter-spacing: 2px;"
                                              " background: rgba(0,0,0,13); border: none; }"));
        connect(_header, &QToolButton::toggled, this, &FormSectionView::setOpen);
        layout->addWidget(_header);
    }
    auto* flow = new FlowLayout(_cells);
    flow->setSpacing(section.untitled ? 16 : 8);
    flow->setContentsMargins(8, 8, 8, 8);
    for (const CellLayout& cell : section.cells) {
        QWidget* widget = makeCell(cell, _cells);
        widget->setFixedWidth(static_cast<int>(cell.width));
        flow->addWidget(widget);
    }
    _cells->setObjectName(QStringLiteral("sectionCells"));
    // The id selector keeps the background on the container; a bare rule would also reach the
    // widgets inside the cells.
    _cells->setStyleSheet(QStringLiteral("#sectionCells { background: rgba(255,255,255,178); }"));
    layout->addWidget(_cells);
    setOpen(section.openAtStart);
}

bool FormSectionView::isOpen() const
{
    // Not isVisible(): an open section on a form not yet shown would then count as closed.
    return !_cells->isHidden();
}

void FormSectionView::setOpen(bool open)
{
    _cells->setVisible(open);
    if (_header) {
        // Without the blocker, setChecked would emit toggled and call setOpen again from inside
        // itself.
        const QSignalBlocker quiet(_header);
        _header->setChecked(open);
        _header->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    }
}

}  // namespace plexar
