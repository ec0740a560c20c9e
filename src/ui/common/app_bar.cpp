/*
 * Lays out a screen's title bar as one row: back button, title, then any added actions. The
 * colours are read from the look once, at construction, so a later change of scheme does not reach
 * an existing bar. When the back button shows and what it does is left to BackButton.
 */
#include "ui/common/app_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "ui/common/argb_color.h"
#include "ui/common/back_button.h"
#include "ui/common/material_icons.h"
#include "ui/common/screen_look.h"
#include "ui/common/shell_colors.h"
#include "ui/common/text_styles.h"

namespace plexar {

namespace {

constexpr int kHeight = 56;

}  // namespace

// _back must stay declared before _way in the class, since BackButton is given the button while
// the members are initialised.
AppBar::AppBar(const ScreenLook& look, const QString& title, QWidget* parent)
    : QFrame(parent), _back(new QToolButton(this)), _way(new BackButton(*_back, *this)), _title(new QLabel(title, this))
{
    const ShellColors colors = shellColors(look.scheme);
    setFixedHeight(kHeight);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, toQColor(colors.headerBg));
    setPalette(background);

    _back->setIcon(MaterialIcons::icon(QStringLiteral("arrow_back"), toQColor(colors.headerText), kIconPixelSize));
    _back->setIconSize({kIconPixelSize, kIconPixelSize});
    _back->setAutoRaise(true);
    _back->setToolTip(tr("Back"));

    DeviceTextStyle headerStyle = look.text.headerTextWithHeaderTextColor;
    headerStyle.color = toQColor(colors.headerText);
    headerStyle.applyTo(*_title);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 16, 0);
    row->addWidget(_back);
    // The stretch goes to the title, which pushes added actions to the far end.
    row->addWidget(_title, 1);
}

QString AppBar::title() const
{
    return _title->text();
}

void AppBar::setTitle(const QString& title)
{
    _title->setText(title);
}

bool AppBar::backVisible() const
{
    // Asks for the button's own hidden flag, so the answer holds even while the bar itself is not
    // on screen.
    return !_back->isHidden();
}

void AppBar::addAction(QWidget* action)
{
    layout()->addWidget(action);
}

void AppBar::addLeading(QWidget* widget)
{
    // The cast relies on the constructor's QHBoxLayout remaining the bar's layout.
    static_cast<QHBoxLayout*>(layout())->insertWidget(0, widget);
}

void AppBar::setBackAction(std::function<void()> back)
{
    _way->setAction(std::move(back));
}

}  // namespace plexar
