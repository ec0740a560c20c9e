/*
 * Checks that the main window shows a waiting text, then either the database path or the reason
 * why opening failed. The window has the worker open the shared connection, so a test sets that
 * connection first and then builds the window. The outcome reaches the window in two steps:
 * drain() finishes the job and processEvents() delivers its result.
 */
#include "ui/shell/main_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QSemaphore>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "core/platform/asset_reader.h"
#include "core/store/db_connection.h"
#include "platform/qt_path.h"
#include "support/temp_dir.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_navigator.h"

namespace plexar {
namespace {

class MainWindowTest : public ::testing::Test {
protected:
    // The asset root decides the outcome: the real folder lets the database open, a missing one
    // makes it fail. The database itself lives in the test's temporary home.
    void useDatabaseWithAssetsIn(const std::filesystem::path& assetRoot)
    {
        DbConnection::setShared(std::make_shared<DbConnection>(
            PlatformDirs::under(home.path()), std::make_shared<FolderAssetReader>(assetRoot)));
    }
    void TearDown() override
    {
        worker.reset();  // nothing may still run on the shared connection
        DbConnection::setShared(nullptr);
    }
    static QString bodyText(const MainWindow& window)
    {
        // Read as a Qt property, so the page's exact widget type does not matter; a page without a
        // "text" property gives an empty string.
        return window.navigator().currentWidget()->property("text").toString();
    }

    test::TempDir home;
    std::unique_ptr<CoreWorker> worker = std::make_unique<CoreWorker>();
};

TEST_F(MainWindowTest, ShowsTheDatabasePathOnceTheWorkerHasOpenedIt)
{
    useDatabaseWithAssetsIn(PLEXAR_TEST_ASSET_ROOT);
    QSemaphore release;
    // The semaphore starts at zero, so this job blocks and the window's opening job queues behind
    // it. That makes the waiting text certain to be seen below.
    worker->post([&] { release.acquire(); });  // keep the worker busy while the window opens

    MainWindow window(*worker);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), "Plexar");
    EXPECT_EQ(bodyText(window), "Opening the local database…");

    release.release();
    worker->drain();
    QCoreApplication::processEvents();
    const auto dbPath = DbConnection::shared().dbPath();
    EXPECT_EQ(bodyText(window), toQString(dbPath));
    EXPECT_TRUE(std::filesystem::is_regular_file(dbPath));

    // Saving does not create folders; mkpath() also succeeds when the folder already exists.
    ASSERT_TRUE(QDir().mkpath(PLEXAR_TEST_OUTPUT_DIR));
    EXPECT_TRUE(window.grab().save(PLEXAR_TEST_OUTPUT_DIR "/main_window.png"));
}

TEST_F(MainWindowTest, ShowsWhyTheDatabaseCouldNotBeOpened)
{
    useDatabaseWithAssetsIn(home / "no-assets-here");

    MainWindow window(*worker);
    worker->drain();
    QCoreApplication::processEvents();

    const auto opened = DbConnection::shared().database();  // the same failure again
    ASSERT_FALSE(opened);
    // An empty error would match an empty page and let the comparison below pass without proving
    // anything.
    ASSERT_FALSE(opened.error().empty());
    EXPECT_EQ(bodyText(window), QString::fromStdString(opened.error()));
}

}  // namespace
}  // namespace plexar
