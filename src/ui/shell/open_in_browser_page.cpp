/*
 * Puts the notice on screen first and then asks the core worker to open the address. The worker's
 * answer travels back as a string, empty for success, which decides whether the notice stays or
 * gives way to the error.
 */
#include "ui/shell/open_in_browser_page.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/auth/open_in_browser.h"
#include "core/services/core_services.h"
#include "core/session/session.h"
#include "ui/common/app_bar.h"
#include "ui/common/core_worker.h"

namespace plexar {

OpenInBrowserPage::OpenInBrowserPage(const ScreenContext& screens, const QString& address, const QString& title,
                                     QWidget* parent)
    : QWidget(parent), _address(address)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AppBar(screens.look(), title, this));
    _text = new QLabel(QString::fromStdString(OpenInBrowser::notice(address.toStdString())), this);
    _text->setObjectName(QStringLiteral("openInBrowserText"));
    _text->setAlignment(Qt::AlignCenter);
    _text->setWordWrap(true);
    _text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(_text, 1);

    screens.worker().call<std::string>(
        [target = address.toStdString()](Session& session) {
            const CoreServices& services = session.services();
            const Result<> opened = OpenInBrowser::open(target, *services.urlLauncher, services.dirs.downloads);
            return opened ? std::string() : opened.error();
        },
        this,
        [this](std::string failure) {
            // The text changes before the signal goes out, so a slot that reads text() already
            // sees the error.
            if (!failure.empty())
                _text->setText(QString::fromStdString(failure));
            emit launched(QString::fromStdString(failure));
        });
}

QString OpenInBrowserPage::text() const
{
    return _text->text();
}

}  // namespace plexar
