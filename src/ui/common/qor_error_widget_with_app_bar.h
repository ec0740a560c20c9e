#pragma once
// The screen shown in place of one that failed to build: an app bar titled "Error" over
// a notice that says where the log file with the details is. The details themselves go
// only into the log file, which the core worker writes when the screen is made.
#include <QWidget>

#include "ui/common/error_boundary.h"
#include "ui/common/screen_context.h"

class QLabel;
class QVBoxLayout;

namespace plexar {

class QorErrorWidgetWithAppBar final : public QWidget {
    Q_OBJECT
public:
    // The error screen for `message` (customErrorWidget); starts writing the log file.
    QorErrorWidgetWithAppBar(const QString& message, const ScreenContext& screens, QWidget* parent = nullptr);

    // The error screen for the details of a failed build.
    static QorErrorWidgetWithAppBar* showWidget(const ErrorDetails& details, const ScreenContext& screens);

    // The log text for the details: the fixed notice, a blank line, the exception and
    // each stack line followed by a line break.
    static QString messageFor(const ErrorDetails& details);

    // The notice shown once the log file is written; "null" stands for no path.
    static QString errorMessage(const QString& path);

    // The notice on screen; empty while the log file is being written.
    QString noticeText() const;

signals:
    // The log file is written; `path` is "null" when it could not be.
    void logFileWritten(const QString& path);

private:
    void showLogFile(const QString& path);

    QVBoxLayout* _body;
    QWidget* _progress;
    QLabel* _notice = nullptr;
};

}  // namespace plexar
