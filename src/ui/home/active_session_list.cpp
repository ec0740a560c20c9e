/*
 * Shows the login sessions the worker holds and lets the user end or resume one. The constructor
 * and each removal go through reload, which runs on the worker and hands the list to show on the
 * window's thread; show then rebuilds the rows from nothing. A row is known by its position in the
 * list last shown, and that number is what travels back to the worker. The page has no rows until
 * the first answer arrives, and sessionsShown tells when they have been drawn.
 */
#include "ui/home/active_session_list.h"

#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/session/session.h"
#include "core/startup/instance_login.h"
#include "core/util/argb.h"
#include "ui/common/argb_color.h"
#include "ui/common/clear_layout.h"
#include "ui/common/core_worker.h"
#include "ui/common/material_icons.h"
#include "ui/common/shell_colors.h"
#include "ui/common/window_device.h"
#include "ui/dashboard_screens/dashboard_opener.h"
#include "ui/screen_navigation/navigation_list_tile.h"

namespace plexar {

ActiveSessionList::ActiveSessionList(const ScreenContext& screens, QWidget* parent)
    : QWidget(parent), _screens(screens), _header(new QLabel), _rowsLayout(new QVBoxLayout)
{
    const QColor headerBg = QColor::fromRgba(_screens.colorScheme().headerBg);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 32, 16, 16);

    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("sessionsCard"));
    // The selector names the card, so its background and rounded corners are not passed on to the
    // widgets inside it.
    card->setStyleSheet(QStringLiteral("#sessionsCard { background: %1; border-radius: 8px; }").arg(headerBg.name()));
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    cardLayout->setSpacing(0);
    _header->setAlignment(Qt::AlignCenter);
    _header->setFixedHeight(40);
    _header->setStyleSheet(QStringLiteral("color: %1; font-size: 16px; font-weight: 600;")
                               .arg(toQColor(shellColors(_screens.colorScheme()).headerText).name()));
    cardLayout->addWidget(_header);

    auto* area = new QWidget;
    area->setObjectName(QStringLiteral("sessionsArea"));
    area->setStyleSheet(QStringLiteral("#sessionsArea { background: white; }"));
    auto* areaLayout = new QVBoxLayout(area);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    areaLayout->addLayout(_rowsLayout);
    // The stretch takes the spare height, so a few rows stay at the top instead of spreading out.
    areaLayout->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(area);
    cardLayout->addWidget(scroll, 1);
    outer->addWidget(card, 1);

    reload();
}

QString ActiveSessionList::headerText() const
{
    return _header->text();
}

QList<QPair<QString, QString>> ActiveSessionList::rows() const
{
    return _rows;
}

QString ActiveSessionList::titleOf(const ActiveSession& session)
{
    // A session is either plain text, which is itself the title, or an instance, whose missing
    // name gives an empty title.
    if (const auto* text = std::get_if<std::string>(&session))
        return QString::fromStdString(*text);
    return QString::fromStdString(std::get<AppInstance>(session).instanceName.value_or(""));
}

QString ActiveSessionList::subtitleOf(const ActiveSession& session)
{
    const auto* instance = std::get_if<AppInstance>(&session);
    // A plain text session has its whole text in the title, so nothing is left for a second line.
    if (!instance)
        return {};
    if (instance->description)
        return QString::fromStdString(*instance->description);
    // A host `db1` and a user `ann` give `Host db1 with user ann`; with no user the text ends
    // after the host, and a missing host leaves its place blank.
    QString text = QStringLiteral("Host ") + QString::fromStdString(instance->hostName.value_or(""));
    if (instance->userName)
        text += QStringLiteral(" with user ") + QString::fromStdString(*instance->userName);
    return text;
}

void ActiveSessionList::removeRow(int row)
{
    reload([row](Session& session) { InstanceLogin::removeActiveSession(session.logins(), std::size_t(row)); });
}

void ActiveSessionList::openRow(int row)
{
    _screens.worker().call<std::optional<AppInstance>>(
        [row](Session& session) { return InstanceLogin::resumeSession(session, std::size_t(row)); }, this,
        [this](std::optional<AppInstance> instance) {
            // An empty answer means no session was resumed for that position; the page then stays
            // as it is.
            if (instance)
                openDashboard(_screens, *instance, this);
        });
}

QList<QWidget*> ActiveSessionList::rowWidgets() const
{
    QList<QWidget*> rows;
    // Layout items that hold no widget give null here and are passed over.
    for (int index = 0; index < _rowsLayout->count(); ++index)
        if (QWidget* row = _rowsLayout->itemAt(index)->widget())
            rows << row;
    return rows;
}

void ActiveSessionList::reload(std::function<void(Session&)> change)
{
    _screens.worker().call<std::vector<ActiveSession>>(
        [change = std::move(change)](Session& session) {
            // The change and the read share one worker job, so the list sent back already reflects
            // a removal.
            if (change)
                change(session);
            return session.logins().activeSessions();
        },
        this, [this](std::vector<ActiveSession> sessions) { show(sessions); });
}

void ActiveSessionList::show(const std::vector<ActiveSession>& sessions)
{
    clearLayout(*_rowsLayout);
    // `_rows` mirrors the widgets for rows(), so both are emptied and refilled together.
    _rows.clear();
    _header->setText(sessions.empty() ? tr("No active sessions found") : tr("Active Sessions"));
    for (std::size_t index = 0; index < sessions.size(); ++index) {
        const QString title = titleOf(sessions[index]);
        const QString subtitle = subtitleOf(sessions[index]);
        auto* remove = new QToolButton;
        remove->setObjectName(QStringLiteral("removeSession"));
        remove->setIcon(MaterialIcons::icon(QStringLiteral("remove_circle_outline"), QColor::fromRgba(kRedAccent), 24));
        remove->setIconSize(QSize(24, 24));
        remove->setToolTip(tr("Remove"));
        remove->setAutoRaise(true);
        connect(remove, &QToolButton::clicked, this, [this, index] { removeRow(int(index)); });
        const auto* instance = std::get_if<AppInstance>(&sessions[index]);
        // Left empty for a plain text session, so its row has no tap action; it still gets the
        // remove button.
        std::function<void()> open;
        if (instance)
            open = [this, index] { openRow(int(index)); };
        auto* row = new NavigationListTile(
            _screens.look(),
            {.title = title,
             .subtitle = subtitle,
             .icon = QString::fromStdString(instance && instance->icon ? *instance->icon : "link"),
             .onTap = std::move(open),
             .trailing = remove},
            windowDevice(this));
        if (instance)
            row->setToolTip(tr("Open its dashboard"));
        _rowsLayout->addWidget(row);
        _rows.append({title, subtitle});
    }
    emit sessionsShown();
}

}  // namespace plexar
