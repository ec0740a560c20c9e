/*
 * Loads the image once, on construction, and stretches it over the whole box at each paint,
 * regardless of its proportions; the colour is drawn only when the image is null, never beneath
 * it.
 */
#include "ui/common/widgets/filled_box.h"

#include <QPainter>

#include "platform/asset_location.h"
#include "platform/qt_path.h"
#include "ui/common/argb_color.h"

namespace plexar {

FilledBox::FilledBox(BoxFill fill, QWidget* parent) : QWidget(parent), _fill(std::move(fill))
{
    if (_fill.imagePath)
        _image = QPixmap(toQString(assetRoot() / *_fill.imagePath));
}

void FilledBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!_image.isNull()) {
        painter.setOpacity(_fill.imageOpacity);
        painter.drawPixmap(rect(), _image);
    } else if (_fill.color) {
        painter.fillRect(rect(), toQColor(*_fill.color));
    }
}

}  // namespace plexar
