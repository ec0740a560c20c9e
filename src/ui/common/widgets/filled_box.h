#pragma once
// A box filled as a header or body background says: a shipped image stretched over it at
// an opacity, or a plain colour.
#include <QPixmap>
#include <QWidget>

#include "core/form/form_screen_utils.h"

namespace plexar {

class FilledBox : public QWidget {
    Q_OBJECT
public:
    explicit FilledBox(BoxFill fill, QWidget* parent = nullptr);

    const BoxFill& fill() const { return _fill; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BoxFill _fill;
    QPixmap _image;  // null without an image, or when the asset is missing
};

}  // namespace plexar
