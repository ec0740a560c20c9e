#pragma once
// Lays its items out in rows from the left, starting a new row when the next item no
// longer fits the width.
#include <QLayout>
#include <QList>

namespace plexar {

class FlowLayout final : public QLayout {
public:
    explicit FlowLayout(QWidget* parent = nullptr);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(_items.size()); }
    QLayoutItem* itemAt(int index) const override { return _items.value(index); }
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    void setGeometry(const QRect& rect) override;
    // The gap between items, across and down; 0 unless set.
    int spacing() const override { return _spacing; }
    void setSpacing(int spacing) override { _spacing = spacing; }

private:
    // Places the items in `rect` when `apply`; gives the height they need.
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> _items;
    int _spacing = 0;
};

}  // namespace plexar
