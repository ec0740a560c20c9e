/*
 * Shows a placeholder label as the first screen, then has the worker open the database and writes
 * the outcome into that same label. The label must exist before the request is made, because
 * showDatabaseOutcome uses _body without a check.
 */
#include "ui/shell/main_window.h"

#include <QLabel>

#include "core/store/db_connection.h"
#include "platform/qt_path.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_navigator.h"

namespace plexar {

namespace {

// Runs on the core worker: opens (creating or upgrading) the shared database.
Result<std::filesystem::path> openSharedDatabase()
{
    DbConnection& connection = DbConnection::shared();
    // Only success or failure matters here; the opened database stays with the shared connection,
    // and the caller gets just its path.
    if (auto database = connection.database(); !database)
        return Error{database.error()};
    return connection.dbPath();
}

}  // namespace

MainWindow::MainWindow(CoreWorker& worker, QWidget* parent)
    : QMainWindow(parent), _navigator(new ScreenNavigator(this)), _body(nullptr)
{
    setWindowTitle(QStringLiteral("Plexar"));
    resize(1100, 720);
    setCentralWidget(_navigator);
    // The downcast relies on push returning the widget the factory made, which is a QLabel.
    _body = static_cast<QLabel*>(_navigator->push([] {
        auto* body = new QLabel(tr("Opening the local database…"));
        body->setAlignment(Qt::AlignCenter);
        body->setWordWrap(true);
        body->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return body;
    }));

    worker.call<Result<std::filesystem::path>>(
        openSharedDatabase, this,
        [this](Result<std::filesystem::path> opened) { showDatabaseOutcome(opened); });
}

void MainWindow::showDatabaseOutcome(const Result<std::filesystem::path>& opened)
{
    _body->setText(opened ? toQString(*opened) : QString::fromStdString(opened.error()));
}

}  // namespace plexar
