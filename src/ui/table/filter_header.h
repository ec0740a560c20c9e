#pragma once
// A horizontal header with two bands: the column labels above and, below them, one
// borderless text input per filterable column, kept under its column while the view
// scrolls and columns resize. A filter input that gains focus asks for the filter to run,
// and its column scrolls into view, so that the focus shows where Tab took it.
#include <QHeaderView>
#include <vector>

class QLineEdit;

namespace plexar {

class FilterHeader final : public QHeaderView {
    Q_OBJECT
public:
    FilterHeader(int labelHeight, int filterHeight, QWidget* parent = nullptr);

    // One input for each section from `first` on; sections before it get an empty cell.
    void setFilterSections(int first, int count);
    // The input under a section; none for sections without one.
    QLineEdit* filterInput(int section) const;
    // Section and text of every input, in section order.
    std::vector<std::pair<int, QString>> filterTexts() const;

    QSize sizeHint() const override;

signals:
    void filterRequested();

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void placeInputs();
    void scrollToShow(int section);

    int _labelHeight;
    int _filterHeight;
    int _firstFilterSection = 0;
    std::vector<QLineEdit*> _inputs;
};

}  // namespace plexar
