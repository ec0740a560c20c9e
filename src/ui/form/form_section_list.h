#pragma once
// The scrolling column of a record's sections. Cells beyond the first screenful wait
// until they scroll into view, and every section lays its cells out for the width the
// column has on screen, following it as the window or a pane beside the form changes:
// a form opened beside a result list is narrower than its window.
#include <QScrollArea>
#include <vector>

#include "ui/form/form_section_view.h"

class QVBoxLayout;

namespace plexar {

class FormSectionList final : public QScrollArea {
    Q_OBJECT
public:
    // `expected`: the size the column is expected to have before it is laid out.
    FormSectionList(const std::vector<SectionLayout>& sections, const FormSectionView::CellFactory& makeCell,
                    QSize expected, QWidget* parent = nullptr);

    QList<FormSectionView*> sections() const;

protected:
    // Called for every change of the viewport's size.
    void resizeEvent(QResizeEvent* event) override;

private:
    int sectionWidth(int viewportWidth) const;
    void makeCellsInView(int top);

    QVBoxLayout* _column;
};

}  // namespace plexar
