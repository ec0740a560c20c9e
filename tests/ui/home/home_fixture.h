/*
 * Lets the home screen tests start the program's window inside the test process. SetUp() prepares
 * the server's answers; a test then adds its instances and calls start(), which builds the window
 * on the worker and waits until the start-up controller has an outcome. The lookups find() and
 * sheetTexts() search the widgets of that window, so they need start() first. The session comes
 * from test::session() and is not owned here, which is why TearDown() stops what uses it.
 */
#pragma once
// A started window over a temporary home: the bundled database, in-memory settings and
// secrets, the core worker, and an in-process back-end answering JWT logins.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "core/session/local_schedule_program.h"
#include "core/backend/rest_service.h"
#include "core/services/preference_store.h"
#include "core/session/session.h"
#include "core/configuration/home_screen_service.h"
#include "support/fake_http_server.h"
#include "support/instance_fixture.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/core_worker.h"
#include "ui/common/message_sheet.h"
#include "ui/common/screen_navigator.h"
#include "ui/home/main_screen_controller.h"
#include "ui/home/main_window.h"

namespace plexar::test {

class HomeFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::session().scheduler().setLovFetch([](const LovFetchRequest&) {
            return std::optional<Json>{};
        });
        server.setHandler([](const RecordedRequest& request) {
            const Json body = Json::parse(request.body, nullptr, false);
            if (body.value("password", "") == "secret")
                return FakeReply{200, R"({"token":"jwt-1","userName":"ann"})"};
            return FakeReply{401, R"({"message":"Invalid credentials"})"};
        });
    }
    void TearDown() override
    {
        // The window goes first because its screens were built on the worker, which must outlive
        // them.
        window.reset();
        worker.reset();  // nothing may still run on the shared state
        test::restClients().clear();
    }

    TestInstance jwtInstance(std::string name = "Oracle Test") const
    {
        TestInstance instance;
        instance.name = std::move(name);
        instance.hostName = server.baseUrl();
        instance.loginUrl = server.baseUrl() + "/login";
        return instance;
    }

    // Opens the window and waits for the start-up decision.
    MainScreenController& start()
    {
        window = std::make_unique<MainWindow>(screens.on(*worker));
        window->show();
        // ASSERT_TRUE cannot be used in a function that returns a value, so a timeout is recorded
        // and the function goes on.
        EXPECT_TRUE(QTest::qWaitFor([&] { return controller() && controller()->outcome(); }, 10000));
        return *controller();
    }
    MainScreenController* controller() const
    {
        // The controller is looked up at the first place of the navigator, so it is found while a
        // dashboard lies over it. Before start() the result is null.
        return window ? qobject_cast<MainScreenController*>(window->navigator().widget(0)) : nullptr;
    }
    template <class Screen>
    Screen* find() const
    {
        return window->findChild<Screen*>();
    }
    QStringList sheetTexts() const
    {
        QStringList texts;
        for (const MessageSheet* sheet : window->findChildren<MessageSheet*>())
            texts << sheet->text();
        return texts;
    }

    InstanceHome home;
    PreferenceStore& prefs = test::session().prefs();
    FakeHttpServer server;
    std::unique_ptr<CoreWorker> worker = std::make_unique<CoreWorker>(test::session());
    test::TestScreens screens;
    std::unique_ptr<MainWindow> window;
};

}  // namespace plexar::test
