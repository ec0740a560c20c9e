/*
 * Builds two centred text labels and a spinner column on the default palette and font, all within
 * the constructors. The spinner view keeps pointers to its parts, which its layout makes children
 * of the view.
 */
#include "ui/shell/plain_status_views.h"

#include <QVBoxLayout>

#include "ui/common/progress_ring.h"
#include "ui/shell/status_texts.h"

namespace plexar::plain {

ShowUnKnownStatus::ShowUnKnownStatus(QWidget* parent) : QLabel(QString::fromUtf8(status_texts::kUnknown), parent)
{
    setAlignment(Qt::AlignCenter);
}

ShowErrorStatus::ShowErrorStatus(QWidget* parent) : QLabel(QString::fromUtf8(status_texts::kError), parent)
{
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
}

ShowCircularProgressIndicator::ShowCircularProgressIndicator(const std::optional<QString>& message, QWidget* parent)
    : QWidget(parent), _spinner(new ProgressRing(palette().color(QPalette::Highlight), 20))
{
    auto* column = new QVBoxLayout(this);
    // This stretch and the equal one at the end share the spare height, which keeps the content in
    // the middle with or without a message.
    column->addStretch(1);
    if (message) {
        _message = new QLabel(*message);
        _message->setAlignment(Qt::AlignCenter);
        _message->setWordWrap(true);
        column->addWidget(_message);
        column->addSpacing(32);
    }
    column->addWidget(_spinner, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

}  // namespace plexar::plain
