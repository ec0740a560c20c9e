/*
 * Checks the error screen from the failure to the log file: a screen builder throws, the navigator
 * shows what the error handler's builder makes instead, and the log text is written to a file
 * whose path the screen then names. The path arrives with the logFileWritten signal, so the tests
 * wait for that before they look at the file or the notice. The tests share one session, whose
 * file access is pointed at a fresh temporary folder for each of them.
 */
#include "ui/common/qor_error_widget_with_app_bar.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "app/error_handler.h"
#include "core/session/session.h"
#include "core/util/file_utils.h"
#include "platform/qt_path.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/app_bar.h"
#include "ui/common/core_worker.h"
#include "ui/common/error_log_file.h"
#include "ui/common/screen_navigator.h"

namespace plexar {
namespace {

// Spelled out here in full, so that a change to the wording on the screen or in the log makes the
// tests fail.
const QString kNotice = QStringLiteral(
    "An unknown error has occurred.\nYou can view the details in the log file.\nClick on the "
    "back button to navigate back to the last screen.\nIf the back button is not visible or "
    "does not work, then reopen the application");

// Gives an empty string if the file can't be opened. Binary mode keeps the line ends as they were
// written, for an exact comparison.
std::string contentOf(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class ErrorScreenTest : public ::testing::Test {
protected:
    // Replaces the file access of the shared session, so a test that changes it again does not
    // affect the next one.
    void SetUp() override { test::session().files() = FileUtils(PlatformDirs::under(home.path())); }

    // Declared first and so destroyed last, after the worker and the screens that may still use
    // the folder.
    test::TempDir home;
    CoreWorker worker{test::session()};
    test::TestScreens screens;
};

TEST_F(ErrorScreenTest, LogTextIsTheNoticeThenTheExceptionThenEachStackLine)
{
    // The exception and the first stack line are joined with nothing between them, each stack line
    // ends with a line break, and the third field, "error_handler", does not appear in the text.
    EXPECT_EQ(QorErrorWidgetWithAppBar::messageFor({"bad value", "#0 build\n#1 main", "error_handler"}),
              kNotice + QStringLiteral("\n\nbad value#0 build\n#1 main\n"));
    EXPECT_EQ(QorErrorWidgetWithAppBar::errorMessage(QStringLiteral("null")),
              kNotice + QStringLiteral("\nLog file is available at null"));
}

TEST_F(ErrorScreenTest, AScreenThatFailsToBuildBecomesTheErrorScreenWithItsOwnLogFile)
{
    ErrorHandler handler;
    handler.setBuilder([this](const ErrorDetails& details) {
        return QorErrorWidgetWithAppBar::showWidget(details, screens.on(worker));
    });
    ScreenNavigator navigator;
    navigator.resize(640, 400);
    // Puts a screen below the failing one, so there is something to go back to.
    navigator.push([] { return new QWidget; });
    navigator.show();

    // The exception does not leave push(), which returns the screen made by the handler's builder;
    // the cast gives null if it is of another type.
    auto* screen = qobject_cast<QorErrorWidgetWithAppBar*>(
        navigator.push([]() -> QWidget* { throw std::runtime_error("broken form"); }));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->findChild<AppBar*>()->title(), QStringLiteral("Error"));
    EXPECT_TRUE(screen->findChild<AppBar*>()->backVisible());

    QSignalSpy written(screen, &QorErrorWidgetWithAppBar::logFileWritten);
    ASSERT_TRUE(written.wait(5000));
    const std::filesystem::path path = toPath(written.at(0).at(0).toString());
    EXPECT_EQ(path.parent_path(), PlatformDirs::under(home.path()).downloads);
    EXPECT_TRUE(path.filename().string().starts_with("qorvane_log_"));
    EXPECT_EQ(path.extension(), ".txt");
    // There is no stack here, so only the exception and one line break follow the notice.
    EXPECT_EQ(contentOf(path), (kNotice + QStringLiteral("\n\nbroken form\n")).toStdString());
    EXPECT_EQ(screen->noticeText(),
              QorErrorWidgetWithAppBar::errorMessage(toQString(path)));
    const QList<QLabel*> labels = screen->findChildren<QLabel*>();
    const auto notice = std::find_if(labels.begin(), labels.end(),
                                     [&](const QLabel* label) { return label->text() == screen->noticeText(); });
    ASSERT_NE(notice, labels.end());
    EXPECT_TRUE(QTest::qWaitFor([&] { return (*notice)->isVisible(); })) << "the notice shows through the event loop";
    EXPECT_TRUE(test::saveScreenshot(navigator, QStringLiteral("error_screen")));
}

TEST_F(ErrorScreenTest, FailuresInTheSameMillisecondKeepSeparateLogFiles)
{
    std::set<std::filesystem::path> paths;
    for (int i = 0; i < 5; ++i) {
        const auto path = writeErrorLog(test::session().files(), "failure " + std::to_string(i));
        ASSERT_TRUE(path);
        EXPECT_EQ(contentOf(*path), "failure " + std::to_string(i));
        // A repeated path would collapse in the set and leave fewer than five.
        paths.insert(*path);
    }
    EXPECT_EQ(paths.size(), 5u);
}

TEST_F(ErrorScreenTest, WithoutAUsableFolderNothingIsWrittenAndTheScreenSaysNull)
{
    // Undoes what SetUp put in place: these dirs name no folder to write to.
    test::session().files() = FileUtils(PlatformDirs{});
    EXPECT_FALSE(writeErrorLog(test::session().files(), "lost"));

    QorErrorWidgetWithAppBar screen(QStringLiteral("lost"), screens.on(worker));
    QSignalSpy written(&screen, &QorErrorWidgetWithAppBar::logFileWritten);
    ASSERT_TRUE(written.wait(5000));
    // The signal comes on failure too, with the text "null" in place of a path, so whoever waits
    // for it is not left hanging.
    EXPECT_EQ(written.at(0).at(0).toString(), QStringLiteral("null"));
    EXPECT_TRUE(screen.noticeText().endsWith(QStringLiteral("Log file is available at null")));
}

}  // namespace
}  // namespace plexar
