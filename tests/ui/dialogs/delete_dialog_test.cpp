/*
 * Checks the delete dialog from its question to the server's answer, plus the text made from an
 * answer and the dialog's size. A fake transport, swapped into the core services for one test,
 * gives a fixed reply and records each request, so a test can tell what was sent. answerYes()
 * carries the dialog from the question to the result, so messages are read after it.
 */
#include "ui/dialogs/delete_dialog.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <mutex>

#include "core/backend/rest_service.h"
#include "core/session/session.h"
#include "support/screenshot.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/core_worker.h"
#include "ui/dialogs/delete_outcome.h"
#include "ui/dialogs/dialog_helpers.h"

namespace plexar {
namespace {

// Answers every request with one status and body, and remembers what was sent.
class AnsweringTransport final : public HttpTransport {
public:
    AnsweringTransport(int status, std::string body) : _status(status), _body(std::move(body)) {}
    Result<HttpResponse> send(const HttpRequest& request) override
    {
        std::lock_guard lock(_mutex);
        sent.push_back(request.method + " " + request.url);
        // An error status such as 500 is still returned as a response and not as an Error, since
        // the exchange itself worked.
        return HttpResponse{_status, {}, _body};
    }
    std::vector<std::string> sentRequests()
    {
        std::lock_guard lock(_mutex);
        return sent;
    }

private:
    int _status;
    std::string _body;
    // Guards `sent`, which send() fills and sentRequests() copies, so the two may run on different
    // threads.
    std::mutex _mutex;
    std::vector<std::string> sent;
};

struct OutcomeCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    RestAnswer answer;
    QString expected;
};

class DeleteOutcome : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(DeleteOutcome, CompleteOnlyForTwoHundreds)
{
    EXPECT_EQ(deleteOutcomeText(GetParam().answer), GetParam().expected);
}

// An answer takes three shapes here: a response of whatever status, an empty optional when nothing
// was sent, and an Error whose text is shown as it is. A response with an empty body falls back to
// its status, as in "HTTP 200".
INSTANTIATE_TEST_SUITE_P(
    Answers, DeleteOutcome,
    ::testing::Values(
        OutcomeCase{"ok", RestAnswer(HttpResponse{204, {}, "gone"}),
                    "Delete request is complete.\n\nMessage received from server : gone"},
        OutcomeCase{"ok_without_body", RestAnswer(HttpResponse{200, {}, ""}),
                    "Delete request is complete.\n\nMessage received from server : HTTP 200"},
        OutcomeCase{"not_found", RestAnswer(HttpResponse{404, {}, "no such record"}),
                    "Delete request failed with status 404.\n\nMessage received from server : no such record"},
        OutcomeCase{"nothing_sent", RestAnswer(std::optional<HttpResponse>()),
                    "Delete request failed.\n\nNo message received from server."},
        OutcomeCase{"exchange_failed", RestAnswer(Error{"connection refused"}),
                    "Delete request failed.\n\nconnection refused"}),
    [](const auto& info) { return std::string(info.param.name); });

class DeleteDialogTest : public ::testing::Test {
protected:
    // The worker goes first, so that it no longer runs jobs when the REST clients are cleared.
    // Clearing them keeps clients made in one test out of the next.
    void TearDown() override
    {
        worker.reset();
        test::restClients().clear();
    }
    // Clicks "Yes" and waits for the result page.
    void answerYes(DeleteDialog& dialog)
    {
        // Works only while the question is showing, because buttonLabelled() returns null when
        // there is no such button. The worker is drained before events are processed, so that the
        // finished result can then reach the dialog.
        dialog_test::buttonLabelled(dialog, "Yes")->click();
        worker->drain();
        QCoreApplication::processEvents();
    }
    static AppInstance instance()
    {
        return AppInstance({.id = 7, .type = EntityType::oracleCloud, .instanceCode = "OCS",
                            .hostName = "https://erp.test", .authorizationType = AuthorizationType::basic});
    }

    std::unique_ptr<CoreWorker> worker = std::make_unique<CoreWorker>(test::session());
    test::TestScreens screens;
};

TEST_F(DeleteDialogTest, WithoutAnInstanceNothingIsSent)
{
    // The 204 would make a request sent by mistake look like a success, so the empty list of
    // requests is the real proof.
    auto transport = std::make_shared<AnsweringTransport>(204, "");
    const test::ScopedServices services([&](CoreServices& core) { core.transport = transport; });
    DeleteDialog dialog(screens.on(*worker), std::nullopt, "https://erp.test/items/1");
    ASSERT_TRUE(dialog.showQuestion());
    answerYes(dialog);
    EXPECT_FALSE(dialog.showQuestion());
    EXPECT_TRUE(dialog.message().endsWith("Can't delete the selected entity"));
    EXPECT_TRUE(transport->sentRequests().empty());
}

TEST_F(DeleteDialogTest, SendsTheDeleteAndShowsTheServersAnswer)
{
    auto transport = std::make_shared<AnsweringTransport>(500, "locked by another user");
    // Declared before the dialog and therefore destroyed after it, so the dialog never outlives
    // the replaced transport.
    const test::ScopedServices services([&](CoreServices& core) { core.transport = transport; });
    DeleteDialog dialog(screens.on(*worker), instance(), "https://erp.test/items/1");
    dialog.show();
    answerYes(dialog);
    EXPECT_EQ(transport->sentRequests(), std::vector<std::string>{"DELETE https://erp.test/items/1"});
    EXPECT_EQ(dialog.message(),
              "Delete request failed with status 500.\n\nMessage received from server : locked by another user");
    EXPECT_TRUE(test::saveScreenshot(dialog, QStringLiteral("delete_dialog")));
}

TEST(DeleteDialogSize, SquareOf400OnWideScreensElseTheScreenWidth)
{
    // The limit lies between these two: 601 already gives the fixed 400, while 600 still uses the
    // whole width.
    EXPECT_EQ(DeleteDialog::sideFor(601), 400);
    EXPECT_EQ(DeleteDialog::sideFor(600), 600);
}

}  // namespace
}  // namespace plexar
