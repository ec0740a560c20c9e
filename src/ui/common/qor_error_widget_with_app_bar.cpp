/*
 * Shows an error screen while its text is written to a log file. The constructor puts an app bar
 * over a ring and hands the text to the core worker; the answer reaches showLogFile, which swaps
 * the ring for a notice naming the file and then emits logFileWritten. For a failed build,
 * showWidget first gets that text from messageFor.
 */
#include "ui/common/qor_error_widget_with_app_bar.h"

#include <QLabel>
#include <QVBoxLayout>
#include <filesystem>
#include <optional>

#include "core/session/color_schemes.h"
#include "core/session/session.h"
#include "core/util/argb.h"
#include "core/util/file_utils.h"
#include "platform/qt_path.h"
#include "ui/common/app_bar.h"
#include "ui/common/argb_color.h"
#include "ui/common/core_worker.h"
#include "ui/common/error_log_file.h"
#include "ui/common/progress_ring.h"
#include "ui/common/text_styles.h"

namespace plexar {

namespace {

// Begins both the log text and the notice on screen, so a change here alters both.
const QString kUnknownError = QStringLiteral(
    "An unknown error has occurred.\nYou can view the details in the log file.\nClick on the "
    "back button to navigate back to the last screen.\nIf the back button is not visible or "
    "does not work, then reopen the application");
constexpr int kProgressStroke = 20;
constexpr double kNoticeFontSize = 14;

}  // namespace

QorErrorWidgetWithAppBar::QorErrorWidgetWithAppBar(const QString& message, const ScreenContext& screens,
                                                   QWidget* parent)
    : QWidget(parent), _progress(new ProgressRing(toQColor(screens.colorScheme().headerBg), kProgressStroke))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new AppBar(screens.look(), QStringLiteral("Error"), this));
    _body = new QVBoxLayout;
    _body->setContentsMargins(24, 24, 24, 24);
    // The ring was made without a parent; it gets this widget as its parent when addLayout below
    // ties _body to the column.
    _body->addWidget(_progress, 0, Qt::AlignCenter);
    column->addLayout(_body, 1);

    // The lambda holds its own copy of the text, since the write may run after the constructor's
    // message is gone.
    screens.worker().call<std::optional<std::filesystem::path>>(
        [text = message.toStdString()](Session& session) { return writeErrorLog(session.files(), text); }, this,
        [this](std::optional<std::filesystem::path> path) {
            showLogFile(path ? toQString(*path) : QStringLiteral("null"));
        });
}

QorErrorWidgetWithAppBar* QorErrorWidgetWithAppBar::showWidget(const ErrorDetails& details,
                                                               const ScreenContext& screens)
{
    return new QorErrorWidgetWithAppBar(messageFor(details), screens);
}

QString QorErrorWidgetWithAppBar::messageFor(const ErrorDetails& details)
{
    QString message = kUnknownError + QStringLiteral("\n\n") + QString::fromStdString(details.exception);
    // Empty parts are kept: a stack of two lines "a" and "b" adds two lines, and an empty stack
    // still adds one line break.
    for (const QString& line : QString::fromStdString(details.stack).split(QLatin1Char('\n')))
        message += line + QLatin1Char('\n');
    return message;
}

QString QorErrorWidgetWithAppBar::errorMessage(const QString& path)
{
    return kUnknownError + QStringLiteral("\nLog file is available at ") + path;
}

QString QorErrorWidgetWithAppBar::noticeText() const
{
    return _notice ? _notice->text() : QString();
}

void QorErrorWidgetWithAppBar::showLogFile(const QString& path)
{
    // The ring stays a child of this widget; once hidden it takes no room in the layout.
    _progress->hide();
    _notice = new QLabel(errorMessage(path), this);
    _notice->setWordWrap(true);
    _notice->setAlignment(Qt::AlignCenter);
    _notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    DeviceTextStyle{toQColor(kRedAccent), kNoticeFontSize}.applyTo(*_notice);
    _body->addWidget(_notice, 1, Qt::AlignCenter);
    // Comes last, so that a receiver reading noticeText gets the finished notice.
    emit logFileWritten(path);
}

}  // namespace plexar
