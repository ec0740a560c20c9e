#pragma once
// A widget whose content flows in rows (a FlowLayout): it asks its parent layout for the
// height the rows need at its present width, and asks again when that width changes. A
// plain widget's hint assumes the narrowest width, one item to a row.
#include <QResizeEvent>
#include <QWidget>

namespace plexar {

class FlowSizedWidget : public QWidget {
public:
    using QWidget::QWidget;

    QSize sizeHint() const override
    {
        QSize hint = QWidget::sizeHint();
        if (width() > 0 && hasHeightForWidth())
            hint.setHeight(heightForWidth(width()));
        return hint;
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (event->oldSize().width() != event->size().width())
            updateGeometry();
    }
};

}  // namespace plexar
