/*
 * Stacks a filled bar of fixed height over a body and keeps the title in a label that title()
 * reads back. The layouts make the bar own the label and the frame own the body.
 */
#include "ui/shell/screen_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/common/widgets/filled_box.h"

namespace plexar {

ScreenFrame::ScreenFrame(const QString& title, BoxFill appBarFill, double appBarHeight, QColor titleColor,
                         QWidget* body, QWidget* parent)
    : QWidget(parent), _appBar(new FilledBox(std::move(appBarFill), this)), _title(new QLabel(title)), _body(body)
{
    // Heights are whole pixels: 28.6 becomes 29.
    _appBar->setFixedHeight(qRound(appBarHeight));
    QFont font = _title->font();
    font.setPixelSize(20);
    font.setWeight(QFont::Medium);
    _title->setFont(font);
    QPalette palette = _title->palette();
    palette.setColor(QPalette::WindowText, titleColor);
    _title->setPalette(palette);
    auto* bar = new QHBoxLayout(_appBar);
    bar->setContentsMargins(16, 0, 16, 0);
    bar->addWidget(_title);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_appBar);
    // Only the body has a stretch factor, so it takes all the height the fixed bar leaves.
    layout->addWidget(_body, 1);
}

QString ScreenFrame::title() const
{
    return _title->text();
}

}  // namespace plexar
