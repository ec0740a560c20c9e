#pragma once
// One section of a record's form: a titled block that opens and closes, or the untitled,
// always open first block of a wide "Basics" tab, holding the section's cells in rows
// that wrap, each cell in a box of its fixed width.
#include <QWidget>
#include <functional>

#include "core/form_model/form_section_layout.h"

class QToolButton;

namespace plexar {

class FormSectionView final : public QWidget {
    Q_OBJECT
public:
    using CellFactory = std::function<QWidget*(const CellLayout& cell, QWidget* parent)>;

    FormSectionView(const SectionLayout& section, const CellFactory& makeCell, QWidget* parent = nullptr);

    // None for the untitled block.
    QToolButton* header() const { return _header; }
    QWidget* cells() const { return _cells; }
    bool isOpen() const;
    void setOpen(bool open);

private:
    QToolButton* _header = nullptr;
    QWidget* _cells;
};

}  // namespace plexar
