/*
 * Keeps the full text apart from the one shown, which is cut afresh to the label's width at each
 * resize.
 */
#include "ui/common/widgets/qor_text.h"

#include <QFontMetrics>

#include "ui/common/text_styles.h"

namespace plexar {

QorText::QorText(const QString& text, QWidget* parent)
    : QLabel(text, parent), _fullText(text)
{
    TextStyles::shared().normalText.applyTo(*this);
}

QSize QorText::minimumSizeHint() const
{
    // The text may shrink down to its ellipsis.
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")), QLabel::minimumSizeHint().height()};
}

void QorText::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    // Cut from the full text, so a wider label gets its words back; a text set from outside lasts
    // only until the next resize.
    setText(fontMetrics().elidedText(_fullText, Qt::ElideRight, contentsRect().width()));
}

}  // namespace plexar
