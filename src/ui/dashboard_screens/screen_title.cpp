/*
 * Builds the title row in one of two forms, chosen once from the device width: buttons next to a
 * centred title, or a back button, a popup menu and a shortened title. Both forms lead to the same
 * three methods for the dashboard, the restart and the list of dashboards. The constructor makes
 * _title first, because both builders place it, and the BackButton last, because it needs the
 * _back button that the builders make.
 */
#include "ui/dashboard_screens/screen_title.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

#include "core/session/app_instances.h"
#include "core/session/session.h"
#include "ui/common/argb_color.h"
#include "ui/common/back_button.h"
#include "ui/common/screen_launchers.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/shell_colors.h"
#include "ui/common/text_styles.h"
#include "ui/dashboard_screens/dashboard_opener.h"
#include "ui/shell/style_variant_icon.h"

namespace plexar {

ScreenTitle::ScreenTitle(const ScreenContext& screens, const QString& title, std::optional<AppInstance> appInstance,
                         const DeviceDetails& device, ScreenTitleOptions options, QWidget* parent)
    : QWidget(parent),
      _screens(screens),
      _instance(appInstance ? std::move(*appInstance) : defaultLocalInstance()),
      _options(options),
      _wide(device.deviceWidth.value_or(0) >= kWideFrom)
{
    _title = new QLabel(title);
    _title->setObjectName(QStringLiteral("screenTitle"));
    _screens.textStyles().headerText.applyTo(*_title);
    // The colour is set on its own, after the text style, and in the same header text colour that
    // the wide row's icons use.
    _title->setStyleSheet(
        QStringLiteral("color: %1;").arg(toQColor(shellColors(_screens.colorScheme()).headerText).name()));
    if (_wide)
        buildWide();
    else
        buildNarrow(device);
    // Has to follow the builders: _back is dereferenced here and either of them sets it.
    _way = new BackButton(*_back, *this);
}

QToolButton* ScreenTitle::iconButton(const QString& icon, const QString& tooltip, const QColor& color)
{
    auto* button = new QToolButton;
    button->setIcon(styleVariantIcon(icon, color, 24));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(tooltip);
    // The button shows no text, so the tooltip also serves as its name for screen readers.
    button->setAccessibleName(tooltip);
    button->setAutoRaise(true);
    // A QToolButton takes focus only by Tab by default; this adds the click. The style sheet
    // removes the border, so it draws its own in the focus state, or the focused button could not
    // be told from the others.
    button->setFocusPolicy(Qt::StrongFocus);
    button->setStyleSheet(QStringLiteral("QToolButton { background: transparent; border: none; padding: 4px; }"
                                         "QToolButton:hover { background: rgba(255, 255, 255, 40); }"
                                         "QToolButton:focus { border: 2px solid %1; border-radius: 4px; }")
                              .arg(color.name()));
    return button;
}

void ScreenTitle::buildWide()
{
    const QColor color = toQColor(shellColors(_screens.colorScheme()).headerText);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    _back = iconButton(QStringLiteral("arrow_back"), tr("Back"), color);
    row->addWidget(_back);
    // On the current dashboard itself the button would lead to where the user already is, so it is
    // neither made nor connected.
    if (!_options.onCurrentDashboard) {
        _dashboard = iconButton(QStringLiteral("dashboard_outlined"), tr("Current Dashboard"), color);
        row->addWidget(_dashboard);
        connect(_dashboard, &QToolButton::clicked, this, &ScreenTitle::goToDashboard);
    }
    _restart = iconButton(QStringLiteral("restart_alt_outlined"), tr("Restart"), color);
    _allDashboards = iconButton(QStringLiteral("dashboard_customize"), tr("All Dashboards"), color);
    row->addWidget(_restart);
    row->addWidget(_allDashboards);
    _title->setAlignment(Qt::AlignCenter);
    _title->setWordWrap(true);
    // The title is the only item with a stretch, so it gets all the width the buttons leave and is
    // centred and wrapped within that, not within the whole row.
    row->addWidget(_title, 1);
    connect(_restart, &QToolButton::clicked, this, &ScreenTitle::restartApplication);
    connect(_allDashboards, &QToolButton::clicked, this, &ScreenTitle::openAllDashboards);
}

void ScreenTitle::buildNarrow(const DeviceDetails& device)
{
    const ShellColors colors = shellColors(_screens.colorScheme());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    _back = iconButton(QStringLiteral("arrow_back"), tr("Back"), toQColor(colors.headerText));
    auto* more = iconButton(QStringLiteral("more_vert"), tr("Menu"), toQColor(colors.headerText));
    more->setPopupMode(QToolButton::InstantPopup);
    _menu = new QMenu(more);
    // The entries stand on the menu and not on the header, so their colour is worked out against
    // white, starting from the header's background, instead of being the header's text colour.
    const QColor entryColor = toQColor(readableOn(kWhite, colors.headerBg, kIconContrast));
    // icons, actions and popupMenuEntries() are matched by index and must keep the same order and
    // length. The FormAction cannot pick the method, since the first and third entries have the
    // same one.
    const QStringList icons = {QStringLiteral("dashboard_outlined"), QStringLiteral("restart_alt_outlined"),
                               QStringLiteral("dashboard_customize")};
    const QList<void (ScreenTitle::*)()> actions = {&ScreenTitle::goToDashboard, &ScreenTitle::restartApplication,
                                                    &ScreenTitle::openAllDashboards};
    const auto entries = popupMenuEntries();
    for (qsizetype index = 0; index < entries.size(); ++index) {
        // Skips by index and does not remove the entry from the list, so the remaining ones still
        // meet their own icon and method.
        if (index == 0 && _options.onCurrentDashboard)
            continue;
        auto* button = iconButton(icons[index], entries[index].second, entryColor);
        button->setFixedHeight(48);
        auto* entry = new QWidgetAction(_menu);
        entry->setDefaultWidget(button);
        entry->setData(int(entries[index].first));
        _menu->addAction(entry);
        // A click on a button inside a QWidgetAction does not close the menu by itself. This
        // connection is made first and so runs first: the menu is closed before the action opens a
        // page or restarts.
        connect(button, &QToolButton::clicked, _menu, &QMenu::close);
        connect(button, &QToolButton::clicked, this, actions[index]);
    }
    more->setMenu(_menu);
    _title->setWordWrap(false);
    // The title may take three tenths of the device width, 120 of 400. The limit is set before the
    // text is shortened because elidedText reads it back, and it measures with the font that the
    // constructor has already applied.
    _title->setMaximumWidth(int(0.3 * device.deviceWidth.value_or(0)));
    _title->setText(_title->fontMetrics().elidedText(_title->text(), Qt::ElideRight, _title->maximumWidth()));
    row->addWidget(_back);
    row->addWidget(more);
    row->addWidget(_title);
    row->addStretch();
}

// The order is the one buildNarrow relies on: the current dashboard first, so that it can be left
// out there, then the restart, then all dashboards.
QList<QPair<FormAction, QString>> ScreenTitle::popupMenuEntries()
{
    return {{FormAction::navigateToDashboard, tr("Dashboard")},
            {FormAction::reStart, tr("Restart")},
            {FormAction::navigateToDashboard, tr("All Dashboards")}};
}

// Goes through the same BackButton object that was given the row's back button, so code can ask
// for the same way back.
void ScreenTitle::goBack()
{
    _way->goBack();
}

void ScreenTitle::goToDashboard()
{
    // _instance is the one passed to the constructor or, if there was none, the default local
    // instance, so there is always one to open.
    openDashboard(_screens, _instance, this);
}

void ScreenTitle::restartApplication()
{
    _screens.launchers().restartApp(this);
}

void ScreenTitle::openAllDashboards()
{
    // Does nothing when the title stands in no navigator. The page does not depend on _instance,
    // unlike the one goToDashboard opens.
    if (ScreenNavigator* navigator = ScreenNavigator::of(this))
        navigator->push([this] {
            return _screens.launchers().localScreen(_screens, LocalScreen::dashboards);
        });
}

}  // namespace plexar
