#pragma once
// The scrolling column of a record's sections. Cells beyond the first screenful wait
// until they scroll into view, and every section lays its cells out for the width the
// column has on screen, following it as the window or a pane beside the form changes:
// a form opened beside a result list is narrower than its window. The keyboard walks
// every field all the same: Tab makes the cells still waiting, goes from field to field
// in the order they are shown, the buttons of a cell of links among them where the cell
// stands, and a field that takes the focus is scrolled into view.
// Every cell is laid out for the device the form is made for, whenever it is made.
#include <QScrollArea>
#include <vector>

#include "core/util/device_details.h"
#include "ui/form_screen/form_section_view.h"

class QVBoxLayout;

namespace plexar {

class FormSectionList final : public QScrollArea {
    Q_OBJECT
public:
    FormSectionList(const std::vector<SectionLayout>& sections, const FormSectionView::CellFactory& makeCell,
                    const DeviceDetails& device, const ColorScheme& scheme, QWidget* parent = nullptr);

    QList<FormSectionView*> sections() const;

protected:
    // Called for every change of the viewport's size.
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    int sectionWidth(int viewportWidth) const;
    void makeCellsInView(int top);
    // Cells made later, and the buttons a cell of links makes once the worker has read
    // the links, join the window's focus chain at its end: each Tab stop of the column is
    // put back right after the one shown before it whenever cells are made or a cell of
    // links draws its buttons, so that stops made since are met where they stand.
    void orderTabStops();
    // Orders the Tab stops of cells just made, and again whenever one of their cells of
    // links draws its buttons.
    void followMadeCells();
    void showFocused(QWidget* focused);

    QVBoxLayout* _column;
};

}  // namespace plexar
