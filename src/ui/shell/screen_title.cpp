/*
 * Lays out a screen's title row in one of two forms, chosen once from the device width at
 * construction. The wide form puts the buttons directly in the row; the narrow one keeps only the
 * back button there and moves the others into a popup menu. Both forms lead to the same three
 * slots, which pass the work to the navigator, the dashboard opener and the main window. The title
 * label is created and styled before either form is built, because both place it.
 */
#include "ui/shell/screen_title.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

#include "core/state/global_states.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/selected_color_scheme.h"
#include "ui/common/text_styles.h"
#include "ui/dashboard/dashboard_opener.h"
#include "ui/shell/main_window.h"
#include "ui/shell/style_variant_icon.h"

namespace plexar {

ScreenTitle::ScreenTitle(CoreWorker& worker, const QString& title, std::optional<AppInstance> appInstance,
                         const DeviceDetails& device, QWidget* parent)
    : QWidget(parent),
      _worker(worker),
      _instance(appInstance ? std::move(*appInstance) : GlobalStates::defaultLocalInstance()),
      _wide(device.deviceWidth.value_or(0) >= kWideFrom)
{
    _title = new QLabel(title);
    _title->setObjectName(QStringLiteral("screenTitle"));
    TextStyles::shared().headerText.applyTo(*_title);
    // name() yields the colour as #rrggbb, so any transparency in the scheme's header colour is
    // dropped here.
    _title->setStyleSheet(QStringLiteral("color: %1;").arg(QColor::fromRgba(selectedColorScheme().headerText).name()));
    if (_wide)
        buildWide(device);
    else
        buildNarrow(device);
}

QToolButton* ScreenTitle::iconButton(const QString& icon, const QString& tooltip, const QColor& color)
{
    // The button has no parent yet; the caller must put it in a layout or a widget action, which
    // then owns it.
    auto* button = new QToolButton;
    button->setIcon(styleVariantIcon(icon, color, 24));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(tooltip);
    button->setAutoRaise(true);
    button->setStyleSheet(QStringLiteral("QToolButton { background: transparent; border: none; padding: 4px; }"
                                         "QToolButton:hover { background: rgba(255, 255, 255, 40); }"));
    return button;
}

void ScreenTitle::buildWide(const DeviceDetails&)
{
    const QColor color = QColor::fromRgba(selectedColorScheme().headerText);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    _back = iconButton(QStringLiteral("arrow_back"), tr("Back"), color);
    _dashboard = iconButton(QStringLiteral("dashboard_outlined"), tr("Current Dashboard"), color);
    _restart = iconButton(QStringLiteral("restart_alt_outlined"), tr("Restart"), color);
    row->addWidget(_back);
    row->addWidget(_dashboard);
    row->addWidget(_restart);
    QToolButton* allDashboards = iconButton(QStringLiteral("dashboard_customize"), tr("All Dashboards"), color);
    allDashboards->setEnabled(false);  // the list of all dashboards comes with the dashboards' screens
    row->addWidget(allDashboards);
    _title->setAlignment(Qt::AlignCenter);
    _title->setWordWrap(true);
    // The title alone has a stretch factor, so it gets all the width the buttons leave and is
    // centred within that, not within the whole row.
    row->addWidget(_title, 1);
    connect(_back, &QToolButton::clicked, this, &ScreenTitle::goBack);
    connect(_dashboard, &QToolButton::clicked, this, &ScreenTitle::goToDashboard);
    connect(_restart, &QToolButton::clicked, this, &ScreenTitle::restartApplication);
}

void ScreenTitle::buildNarrow(const DeviceDetails& device)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    _back = iconButton(QStringLiteral("arrow_back"), tr("Back"), palette().color(QPalette::ButtonText));
    auto* more = iconButton(QStringLiteral("more_vert"), tr("Menu"), QColor::fromRgba(selectedColorScheme().headerText));
    more->setPopupMode(QToolButton::InstantPopup);
    _menu = new QMenu(more);
    const QColor entryColor = QColor::fromRgba(selectedColorScheme().headerBg);
    const QStringList icons = {QStringLiteral("dashboard_outlined"), QStringLiteral("restart_alt_outlined"),
                               QStringLiteral("dashboard_customize")};
    // Icons, slots and entries are matched by position, so the three lists must keep the same
    // order and length. The FormAction could not choose the slot, as the first and third entries
    // share one. A null slot marks an entry that is shown disabled.
    const QList<void (ScreenTitle::*)()> actions = {&ScreenTitle::goToDashboard, &ScreenTitle::restartApplication,
                                                    nullptr};
    const auto entries = popupMenuEntries();
    for (qsizetype index = 0; index < entries.size(); ++index) {
        auto* button = iconButton(icons[index], entries[index].second, entryColor);
        button->setFixedHeight(48);
        auto* entry = new QWidgetAction(_menu);
        entry->setDefaultWidget(button);
        entry->setData(int(entries[index].first));
        _menu->addAction(entry);
        if (actions[index])
            connect(button, &QToolButton::clicked, this, actions[index]);
        else
            button->setEnabled(false);  // the list of all dashboards comes with the dashboards' screens
        // A click on a button inside a widget action does not close the menu by itself. Slots run
        // in the order they were connected, so the entry's own action comes before the closing.
        connect(button, &QToolButton::clicked, _menu, &QMenu::close);
    }
    more->setMenu(_menu);
    _title->setWordWrap(false);
    // The title may take 30 % of the device width, for example 120 pixels of 400.
    _title->setMaximumWidth(int(0.3 * device.deviceWidth.value_or(0)));
    // The cut is measured with the label's font, so the header style must already be applied. From
    // here on the label holds the shortened text, not the full title.
    _title->setText(_title->fontMetrics().elidedText(_title->text(), Qt::ElideRight, _title->maximumWidth()));
    row->addWidget(_back);
    row->addWidget(more);
    row->addWidget(_title);
    row->addStretch();
    connect(_back, &QToolButton::clicked, this, &ScreenTitle::goBack);
}

QList<QPair<FormAction, QString>> ScreenTitle::popupMenuEntries()
{
    return {{FormAction::navigateToDashboard, tr("Dashboard")},
            {FormAction::reStart, tr("Restart")},
            {FormAction::navigateToDashboard, tr("All Dashboards")}};
}

void ScreenTitle::goBack()
{
    // Outside a navigator there is nothing to go back to, and the click does nothing.
    if (ScreenNavigator* navigator = ScreenNavigator::of(this))
        navigator->pop();
}

void ScreenTitle::goToDashboard()
{
    openDashboard(_worker, _instance, this);
}

void ScreenTitle::restartApplication()
{
    MainWindow::restartApp(this);
}

}  // namespace plexar
