#pragma once
// A record form on screen as a search row opens it, against the in-process services of the
// end-to-end tests, saved as the program saves it; for the widget tests that walk one road
// of a record form as a user does.
#include <QApplication>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/session/session.h"
#include "e2e/bundled_application.h"
#include "e2e/program_roads.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/core_worker.h"
#include "ui/form_screen/entity_form_screen.h"
#include "ui/form_screen/form_message_bar.h"

namespace plexar::test {

class RecordFormRoad : public ::testing::Test {
protected:
    // The form of the record the search finds, on screen.
    std::unique_ptr<EntityFormScreen> openFound(BundledApplication& application, const AppInstance& instance,
                                                const std::string& pathCode,
                                                const std::map<std::string, std::string>& criteria)
    {
        const MenuPath path = application.menuPath(pathCode);
        SearchRoad road(instance, path, BundledApplication::openMenuPath(path));
        const ResultPageView page = road.search(criteria);
        if (page.rows.size() != 1) {
            ADD_FAILURE() << "the search found " << page.rows.size() << " rows";
            return nullptr;
        }
        const auto request = road.openRequest(page.rows[0]);
        if (!request) {
            ADD_FAILURE() << request.error();
            return nullptr;
        }
        auto screen = std::make_unique<EntityFormScreen>(screens.on(worker), *request,
                                                         EntityFormScreen::Options{.isCloud = true, .deviceWidth = 1200});
        screen->resize(1200, 800);
        screen->show();
        settle();
        return screen;
    }

    // What the form's message bar says.
    static QString message(const EntityFormScreen& screen)
    {
        const auto* bar = screen.findChild<FormMessageBar*>();
        return bar ? bar->message() : QString();
    }

    void settle()
    {
        for (int round = 0; round < 8; ++round) {
            worker.drain();
            QApplication::processEvents();
        }
    }

    CoreWorker worker{session()};
    TestScreens screens;
};

}  // namespace plexar::test
