/*
 * Checks how ErrorHandler passes on reports, guards calls, replaces failed screens and runs the
 * app. The error callback is process-wide, so each test installs its own and puts the earlier one
 * back. Where a test uses both a ReportLog and a handler, the log is created first and the handler
 * goes first, which unwinds the callbacks in reverse order.
 */
#include "app/error_handler.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace plexar {
namespace {

// Collects what reaches the process-wide callback while it lives.
class ReportLog {
public:
    // The callback captures this, so the log has to stay at one address until its destructor takes
    // the callback out again.
    ReportLog()
        : _previous(ErrorHandler::setErrorCallback(
              [this](const ErrorDetails& details) { reports.push_back(details); }))
    {
    }
    ~ReportLog() { ErrorHandler::setErrorCallback(std::move(_previous)); }

    // Declared before _previous, whose initializer installs the callback: the vector already
    // exists when the first report can arrive.
    std::vector<ErrorDetails> reports;

private:
    ErrorCallback _previous;
};

TEST(ErrorHandler, PassesReportsToTheEarlierCallbackUnderItsOwnNameAndRestoresItAfterwards)
{
    ReportLog log;
    {
        ErrorHandler handler;
        ErrorHandler::reportError("boom", "frame 1\nframe 2");
    }
    ASSERT_EQ(log.reports.size(), 1u);
    EXPECT_EQ(log.reports[0], (ErrorDetails{"boom", "frame 1\nframe 2", "error_handler"}));

    ErrorHandler::reportError("after");  // the handler is gone: straight to the earlier one
    EXPECT_EQ(log.reports.size(), 2u);
}

TEST(ErrorHandler, DropsAReportThatArrivesWhileAnotherIsHandled)
{
    int seen = 0;
    ErrorCallback previous = ErrorHandler::setErrorCallback([&](const ErrorDetails&) {
        ++seen;
        // Without the drop, this report would come back to the same callback and recurse without
        // end. Two outer reports therefore count 2, and the second one shows that handling opens
        // again after the first.
        ErrorHandler::reportError("raised while reporting");
    });
    {
        ErrorHandler handler;
        ErrorHandler::reportError("first");
        ErrorHandler::reportError("second");
    }
    ErrorHandler::setErrorCallback(std::move(previous));
    EXPECT_EQ(seen, 2);
}

TEST(ErrorHandler, GuardReportsAnEscapingExceptionAndSaysSo)
{
    ReportLog log;
    EXPECT_TRUE(ErrorHandler::guard([] {}));
    EXPECT_FALSE(ErrorHandler::guard([] { throw std::runtime_error("queued call failed"); }));
    // An int carries no message text, so the report falls back to "unknown exception".
    EXPECT_FALSE(ErrorHandler::guard([] { throw 42; }));
    ASSERT_EQ(log.reports.size(), 2u);
    EXPECT_EQ(log.reports[0].exception, "queued call failed");
    EXPECT_EQ(log.reports[1].exception, "unknown exception");
}

TEST(ErrorHandler, AFailedBuildIsReportedAndReplacedByTheBuilderScreen)
{
    ReportLog log;
    ErrorHandler handler;
    std::vector<ErrorDetails> built;
    handler.setBuilder([&](const ErrorDetails& details) {
        built.push_back(details);
        return new QLabel(QStringLiteral("error screen"));
    });

    // The widgets have no parent, so the test owns them and frees them through unique_ptr.
    std::unique_ptr<QWidget> fine(ErrorHandler::buildScreen([] { return new QLabel(QStringLiteral("fine")); }));
    EXPECT_EQ(qobject_cast<QLabel*>(fine.get())->text(), QStringLiteral("fine"));
    EXPECT_TRUE(log.reports.empty());

    std::unique_ptr<QWidget> failed(ErrorHandler::buildScreen([]() -> QWidget* {
        // One failure takes two routes: the builder gets the details to make the replacement
        // screen, and the callback gets the report. Each is expected once.
        throw std::logic_error("no entity definition");
    }));
    EXPECT_EQ(qobject_cast<QLabel*>(failed.get())->text(), QStringLiteral("error screen"));
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].exception, "no entity definition");
    ASSERT_EQ(log.reports.size(), 1u);
    EXPECT_EQ(log.reports[0].library, "error_handler");
}

TEST(ErrorHandler, RunsTheAppOnceAndThenReportsQtCriticalMessages)
{
    ReportLog log;
    int runs = 0;
    EXPECT_EQ(ErrorHandler::runApp([&] { return ++runs, 7; }), 7);
    // The second call gives nullopt instead of 8, and runs staying at 1 shows that its function
    // was not even called.
    EXPECT_EQ(ErrorHandler::runApp([&] { return ++runs, 8; }), std::nullopt);
    EXPECT_EQ(runs, 1);

    qCritical("lost the database");
    // The warning must not add to the log, so one report is expected from two messages.
    qWarning("only a warning");
    ASSERT_EQ(log.reports.size(), 1u);
    EXPECT_EQ(log.reports[0].exception, "lost the database");
}

}  // namespace
}  // namespace plexar
