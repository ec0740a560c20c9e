/*
 * Shows a notice as a child frame of the window, which deletes itself when its single-shot timer
 * runs out. customSnackBar finds the window of the context, clears the notices still there and
 * makes the new one, which starts its timer and shows itself while being constructed.
 */
#include "ui/common/snack_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include "core/form_model/form_navigator.h"
#include "ui/common/argb_color.h"
#include "ui/common/overlay_anchor.h"
#include "ui/common/text_styles.h"

namespace plexar {

SnackBar::SnackBar(const QString& text, const QColor& color, const TextStyles& styles, QWidget* window)
    : QFrame(window), _text(new QLabel(text, this)), _color(color)
{
    _text->setWordWrap(true);
    // A copy, so the shared style keeps its own colour.
    DeviceTextStyle style = styles.normalText;
    style.color = textColorOn(color);
    style.applyTo(*_text);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 14, 16, 14);
    row->addWidget(_text);
    new OverlayAnchor(this, OverlayAnchor::Area::Bottom);
    _lifetime.setSingleShot(true);
    // A pointer kept by a caller dangles once the time is up.
    _lifetime.callOnTimeout(this, &QObject::deleteLater);
    _lifetime.start(kDurationMs);
    show();
}

QString SnackBar::text() const
{
    return _text->text();
}

void SnackBar::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), _color);
}

SnackBar* customSnackBar(const TextStyles& styles, QWidget* context, const QString& text, const QColor& color)
{
    QWidget* window = context->window();
    // Deleted at once, so the old notice is gone before the new one exists; the loop runs over a
    // list of its own, which the deletions leave intact.
    for (SnackBar* showing : window->findChildren<SnackBar*>(Qt::FindDirectChildrenOnly))
        delete showing;
    return new SnackBar(text, color, styles, window);
}

void sayScreenNotAvailable(const TextStyles& styles, QWidget* context, const QString& entry)
{
    customSnackBar(styles, context, QObject::tr("The screen of \"%1\" is not available here yet").arg(entry),
                   QColor::fromRgba(kCancelledBlueGrey));
}

}  // namespace plexar
