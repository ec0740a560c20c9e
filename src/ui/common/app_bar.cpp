#include "ui/common/app_bar.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "ui/common/argb_color.h"
#include "ui/common/material_icons.h"
#include "ui/common/screen_application.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/shell_colors.h"
#include "ui/common/text_styles.h"

namespace plexar {

namespace {

constexpr int kHeight = 56;

// The dialog the bar's screen is shown in, when it stands in one rather than on a
// navigator: there the back arrow closes the dialog.
QDialog* hostingDialog(const QWidget& bar)
{
    return ScreenNavigator::of(&bar) ? nullptr : qobject_cast<QDialog*>(bar.window());
}

}  // namespace

AppBar::AppBar(const QString& title, QWidget* parent)
    : QFrame(parent), _back(new QToolButton(this)), _title(new QLabel(title, this))
{
    const ShellColors colors = shellColors();
    setFixedHeight(kHeight);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, toQColor(colors.headerBg));
    setPalette(background);

    _back->setIcon(MaterialIcons::icon(QStringLiteral("arrow_back"), toQColor(colors.headerText), kIconPixelSize));
    _back->setIconSize({kIconPixelSize, kIconPixelSize});
    _back->setAutoRaise(true);
    _back->setToolTip(tr("Back"));
    _back->hide();
    connect(_back, &QToolButton::clicked, this, [this] {
        if (_backAction)
            _backAction();
        else if (auto* navigator = ScreenNavigator::of(this))
            navigator->pop();
        else if (QDialog* dialog = hostingDialog(*this))
            dialog->reject();
    });

    DeviceTextStyle headerStyle = ScreenApplication::instance().textStyles().headerTextWithHeaderTextColor;
    headerStyle.color = toQColor(colors.headerText);
    headerStyle.applyTo(*_title);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 16, 0);
    row->addWidget(_back);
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
    return !_back->isHidden();
}

void AppBar::addAction(QWidget* action)
{
    layout()->addWidget(action);
}

void AppBar::setBackAction(std::function<void()> back)
{
    _backAction = std::move(back);
    _back->show();
}

void AppBar::showEvent(QShowEvent* event)
{
    if (ScreenNavigator* navigator = ScreenNavigator::of(this))
        connect(navigator, &QStackedWidget::widgetRemoved, this, &AppBar::showBackWhenBelowIsAPage,
                Qt::UniqueConnection);
    showBackWhenBelowIsAPage();
    QFrame::showEvent(event);
}

void AppBar::showBackWhenBelowIsAPage()
{
    _back->setVisible(_backAction || ScreenNavigator::hasScreenBelow(this) || hostingDialog(*this));
}

}  // namespace plexar
