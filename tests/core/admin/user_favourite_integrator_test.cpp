#include <gtest/gtest.h>

#include "admin/user_favourite_integrator.h"
#include "core/admin/admin_jobs_fixture.h"
#include "session/local_data.h"
#include "session/session.h"

namespace plexar {
namespace {

class UserFavouriteIntegratorTest : public test::AdminJobsTest {
protected:
    std::vector<std::string> labels(const UserFavouriteIntegrator& integrator)
    {
        std::vector<std::string> texts;
        for (const auto read = integrator.getAllListWidgets(localData(test::session())); const UserFavourite& favourite : *read)
            texts.push_back(UserFavouriteIntegrator::label(favourite));
        return texts;
    }
};

TEST_F(UserFavouriteIntegratorTest, ADashboardListsOnlyTheFavouritesOfItsModuleAndApplication)
{
    const auto orders = insert("menu_path", {{"path_url", "/orders"}, {"module_name", "scm"}, {"module_api", "a"},
                                             {"application_code", "ORA"}});
    const auto ledger = insert("menu_path", {{"path_url", "/ledger"}, {"module_name", "fin"}, {"module_api", "a"},
                                             {"application_code", "ORA"}});
    const auto otherApp = insert("menu_path", {{"path_url", "/orders"}, {"module_name", "scm"},
                                               {"module_api", "a"}, {"application_code", "SAP"}});
    insert("user_favourite", {{"link_name", "Orders"}, {"path_id", orders}});
    insert("user_favourite", {{"link_name", "Ledger"}, {"path_id", ledger}});
    insert("user_favourite", {{"link_name", "SAP orders"}, {"path_id", otherApp}});
    insert("user_favourite", {{"link_name", "Gone"}, {"path_id", 999}});
    insert("user_favourite", {{"link_name", "Quoted"}, {"path_id", orders}});

    EXPECT_EQ(labels({"scm", "ORA"}), (std::vector<std::string>{"Orders", "Quoted"}));
    // A module name that would widen a statement built from text finds nothing.
    EXPECT_EQ(labels({"scm' OR '1'='1", "ORA"}), std::vector<std::string>{});
    EXPECT_EQ(labels({std::nullopt, "ORA"}).size(), 5u);
    EXPECT_EQ(labels({"scm", std::nullopt}).size(), 5u);
}

TEST_F(UserFavouriteIntegratorTest, AFavouriteOpensItsMenuPathWhileThePathExists)
{
    const auto orders = insert("menu_path", {{"path_url", "/orders"}, {"module_name", "scm"}, {"module_api", "a"}});
    const auto target = *UserFavouriteIntegrator::targetOf(test::session().logins(), localData(test::session()), UserFavourite::fromMap({{"path_id", orders}}));
    ASSERT_TRUE(target);
    EXPECT_EQ(target->menuPath->pathUrl, "/orders");
    EXPECT_FALSE(*UserFavouriteIntegrator::targetOf(test::session().logins(), localData(test::session()), UserFavourite::fromMap({{"path_id", orders + 1}})));
    EXPECT_FALSE(*UserFavouriteIntegrator::targetOf(test::session().logins(), localData(test::session()), UserFavourite::fromMap(Json::object())));
}

TEST_F(UserFavouriteIntegratorTest, AnEmptyTableListsNothingAndAMissingOneFails)
{
    EXPECT_TRUE(UserFavouriteIntegrator({}, {}).getAllListWidgets(localData(test::session()))->empty());
    ASSERT_TRUE(db.execute("DROP TABLE user_favourite"));
    EXPECT_FALSE(UserFavouriteIntegrator({}, {}).getAllListWidgets(localData(test::session())));
    EXPECT_FALSE(UserFavouriteIntegrator("scm", "ORA").getAllListWidgets(localData(test::session())));
}

TEST(UserFavouriteEntry, ShowsANameADescriptionOrNoLabelAndADefaultIcon)
{
    const struct {
        Json row;
        std::string label;
        std::string icon;
    } cases[] = {
        {{{"link_name", "Orders"}, {"description", "Open orders"}, {"icon", "shopping_cart"}}, "Orders", "shopping_cart"},
        {{{"description", "Open orders"}}, "Open orders", "data_usage"},
        {Json::object(), "No Label", "data_usage"},
        {{{"link_name", " "}, {"description", ""}}, "No Label", "data_usage"},
    };
    for (const auto& c : cases) {
        const UserFavourite favourite = UserFavourite::fromMap(c.row);
        EXPECT_EQ(UserFavouriteIntegrator::label(favourite), c.label);
        EXPECT_EQ(UserFavouriteIntegrator::iconName(favourite), c.icon);
    }
}

}  // namespace
}  // namespace plexar
