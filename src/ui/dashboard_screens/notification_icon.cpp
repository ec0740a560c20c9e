/*
 * Shows a bell whose badge is filled by work done on the core worker. The constructor and the
 * timer start count(), a click starts open(); both go through _counter, whose first function runs
 * with the worker's session and whose second receives the Result back in this widget. Neither
 * waits for the answer, so the bell stays usable meanwhile.
 */
#include "ui/dashboard_screens/notification_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "core/search/search_parts.h"
#include "core/session/local_data.h"
#include "ui/common/core_worker.h"
#include "ui/common/material_icons.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/widgets/simple_badge.h"
#include "ui/dialogs/qor_dialog.h"
#include "ui/search_screen/saved_search_result_screen.h"
#include "ui/shell/poll_timer.h"

namespace plexar {
namespace {

// Runs on the worker, when _counter makes its object there; without a source the counter is built
// by its default constructor.
std::unique_ptr<NotificationCounter> counterOf(const std::optional<NotificationSource>& source)
{
    return source ? std::make_unique<NotificationCounter>(*source) : std::make_unique<NotificationCounter>();
}

}  // namespace

NotificationIcon::NotificationIcon(const ScreenContext& screens, std::optional<NotificationSource> source,
                                   PollTimer* timer, QWidget* parent)
    : QWidget(parent),
      _screens(screens),
      _counter(screens.worker(), [source = std::move(source)](Session&) { return counterOf(source); }),
      _bell(new QToolButton),
      _badge(new QLabel(QStringLiteral("…")))
{
    setObjectName(QStringLiteral("notificationIcon"));
    _bell->setIcon(MaterialIcons::icon(QStringLiteral("notifications_active"),
                                       QColor::fromRgba(_screens.colorScheme().headerText), 24));
    _bell->setToolTip(tr("Notifications"));
    _bell->setAutoRaise(true);
    _bell->setFixedSize(48, 44);  // room for the badge at the bell's top right
    _bell->setIconSize(QSize(24, 24));
    _badge->setObjectName(QStringLiteral("notificationBadge"));
    _badge->setStyleSheet(QStringLiteral("QLabel { color: white; font-size: 10px; }"));
    _badge->setAlignment(Qt::AlignCenter);
    // Wide enough for three digits from the start: the badge is placed once, by its size.
    _badge->setMinimumWidth(_badge->fontMetrics().horizontalAdvance(QStringLiteral("999")));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SimpleBadge(_bell, _badge));
    connect(_bell, &QToolButton::clicked, this, &NotificationIcon::open);

    if (!timer)
        timer = new QtPollTimer;
    // Either timer becomes a child of the icon and is deleted with it, so a caller that passes one
    // must not delete it or share it with another icon.
    timer->setParent(this);
    connect(timer, &PollTimer::timeout, this, &NotificationIcon::count);
    timer->start(kPollInterval);
    // The timer's first timeout is an hour away; without this call the badge would show its
    // placeholder until then.
    count();
}

QString NotificationIcon::badgeText() const
{
    return _badge->text();
}

void NotificationIcon::count()
{
    // The session is touched only in the first function. The second one updates the label, and an
    // error leaves its text alone.
    _counter.call<Result<std::size_t>>(
        [](Session& session, NotificationCounter& counter) { return counter.getSearchResult(SearchParts::of(session)); }, this,
        [this](Result<std::size_t> counted) {
            if (counted)
                _badge->setText(QString::number(*counted));
            // The parameter has the same name as the signal and hides it, hence the explicit this.
            emit this->counted();
        });
}

void NotificationIcon::open()
{
    _counter.call<Result<std::optional<SavedSearchResult>>>(
        [](Session& session, NotificationCounter& counter) { return counter.notificationSavedSearch(localData(session)); },
        this,
        [this](Result<std::optional<SavedSearchResult>> found) {
            // Two different cases get the same message: the lookup failed, or it worked but found
            // no saved search. Past this check both layers hold a value, which the double
            // dereference below relies on.
            if (!found || !*found) {
                QorDialog::showDialogMessage(this, tr(kNoSettingsMessage), nullptr, tr(kNoSettingsTitle));
                return;
            }
            // Without a navigator around the bell the click has no effect.
            if (ScreenNavigator* navigator = ScreenNavigator::of(this))
                navigator->push([&] { return new SavedSearchResultScreen(_screens, {.savedSearch = **found}); });
        });
}

}  // namespace plexar
