#pragma once
// One section of a record's form: a titled block that opens and closes, or the untitled,
// always open first block of a wide "Basics" tab, holding the section's cells in rows
// that wrap, each cell in a box of the width its layout gave it, narrowed to the width
// the section has on screen. Cells out of view wait: the section holds the room they are
// expected to take and makes them as they scroll into view, or all of them when it is
// opened.
#include <QWidget>
#include <functional>

#include "core/form_model/form_section_layout.h"

class QToolButton;

namespace plexar {

class FormSectionView final : public QWidget {
    Q_OBJECT
public:
    using CellFactory = std::function<QWidget*(const CellLayout& cell, QWidget* parent)>;

    // Makes at once the cells expected within the first `visibleHeight` of the section,
    // which is expected to be `expectedWidth` wide on screen. The cells lie on the surface
    // of `scheme`.
    FormSectionView(SectionLayout section, CellFactory makeCell, int visibleHeight, int expectedWidth,
                    const ColorScheme& scheme, QWidget* parent = nullptr);

    // None for the untitled block.
    QToolButton* header() const { return _header; }
    QWidget* cells() const { return _cells; }
    bool isOpen() const;
    // Opening a section makes its cells.
    void setOpen(bool open);
    bool hasAllCells() const { return _made == _section.cells.size(); }
    void makeCells();
    // Makes the cells that start within the first `height` of the section's cells.
    void makeCellsWithin(int height);
    // The height the cells take: those made as they are laid out, the others as expected.
    int expectedHeight() const;
    // Lays the cells out for the `width` the section now has on screen: made cells and
    // those still to come get narrowed to fit it, or back to their own width.
    void fitWidth(int width);

signals:
    // Cells were made after the section was.
    void cellsMade();

private:
    void showOpen(bool open);
    void makeCellsUpTo(std::size_t count);
    int madeHeight() const;
    int cellWidth(const CellLayout& cell) const;

    SectionLayout _section;
    CellFactory _makeCell;
    QToolButton* _header = nullptr;
    QWidget* _cells;
    int _room = 0;  // across, inside the cells' margins
    int _perRow = 1;
    std::size_t _made = 0;
};

}  // namespace plexar
