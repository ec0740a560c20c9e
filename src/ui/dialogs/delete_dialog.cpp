/*
 * Walks one delete through two pages of a stacked widget: the question first, then a label with
 * the outcome. No rejects the dialog; Yes runs deleteRecord, which hands the request to the core
 * worker and receives the answer in a callback. With or without a request, the path ends in
 * showOutcome, which switches the page and announces it through outcomeShown.
 */
#include "ui/dialogs/delete_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/backend/rest_service.h"
#include "core/session/color_schemes.h"
#include "core/session/session.h"
#include "ui/common/core_worker.h"
#include "ui/dialogs/delete_outcome.h"
#include "ui/dialogs/qor_dialog.h"

namespace plexar {

DeleteDialog::DeleteDialog(const ScreenContext& screens, std::optional<AppInstance> appInstance, std::string href,
                           QWidget* parent)
    : DialogFrame(parent), _screens(screens), _appInstance(std::move(appInstance)), _href(std::move(href))
{
    auto* appBar = addTitle(QStringLiteral("Delete"));
    appBar->setStyleSheet(QStringLiteral("background: %1; color: white; padding: 8px; border-radius: 6px;")
                              .arg(QColor::fromRgba(screens.colorScheme().headerBg).name()));

    _pages = new QStackedWidget(this);
    auto* question = new QWidget(_pages);
    auto* questionLayout = new QVBoxLayout(question);
    auto* text = new QLabel(QStringLiteral("Do you really want to delete the entity?"), question);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    questionLayout->addStretch();
    questionLayout->addWidget(text);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(28);
    auto* yes = colouredButton(QStringLiteral("Yes"), kGreen, question);
    auto* no = colouredButton(QStringLiteral("No"), kDeepOrange, question);
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addWidget(no);
    buttons->addStretch();
    questionLayout->addLayout(buttons);
    questionLayout->addStretch();
    connect(yes, &QPushButton::clicked, this, &DeleteDialog::deleteRecord);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);

    _outcome = new QLabel(_pages);
    _outcome->setObjectName(QStringLiteral("message"));
    _outcome->setAlignment(Qt::AlignCenter);
    _outcome->setWordWrap(true);
    _outcome->setContentsMargins(56, 0, 56, 0);
    _outcome->setTextInteractionFlags(Qt::TextSelectableByMouse);
    _pages->addWidget(question);
    _pages->addWidget(_outcome);
    body()->addWidget(_pages, 1);

    // The parent's screen decides the size, or the dialog's own when there is no parent. A width
    // of 1920 gives a side of 400; a width of 600 or less is used whole.
    const int screenWidth = (parent ? parent->screen() : screen())->availableGeometry().width();
    const int side = sideFor(screenWidth);
    resize(side, side);
}

void DeleteDialog::deleteRecord()
{
    // This check must stay ahead of the call below, which dereferences the optional.
    if (!_appInstance) {
        showOutcome(deleteWithoutInstanceText());
        return;
    }
    QDialog* progress = QorDialog::showProgressPopUp(this, QStringLiteral("Delete in progress"));
    // With the pages disabled, Yes can't be clicked again and send a second delete while the first
    // is running.
    _pages->setEnabled(false);
    // The request captures its own copies of the instance and the href, so it doesn't read the
    // dialog's members while it runs.
    _screens.worker().call<RestAnswer>(
        [instance = *_appInstance, href = _href](Session& session) {
            return RestClients::of(session).clientOf(instance)->delete_(href);
        },
        this,
        [this, progress](RestAnswer answer) {
            progress->close();
            _pages->setEnabled(true);
            showOutcome(deleteOutcomeText(answer));
        });
}

void DeleteDialog::showOutcome(const QString& text)
{
    // The state is set before the signal, so a slot that reads showQuestion() or message() already
    // sees the outcome.
    _showQuestion = false;
    _message = text;
    _outcome->setText(text);
    _pages->setCurrentWidget(_outcome);
    emit outcomeShown();
}

}  // namespace plexar
