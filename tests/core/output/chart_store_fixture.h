#pragma once
// A logged-in back-end played by an in-process server, with menu paths stored for the
// charts and reports that read their rows through it.
#include <gtest/gtest.h>

#include <string>

#include "core/search/search_fixture.h"
#include "definition/local_data_repository.h"
#include "definition/menu_path.h"
#include "support/test_services.h"

namespace plexar::test {

class ChartStoreFixture : public SearchFixture {
protected:
    // A menu_path row of the application "APP" on the module "api".
    static void storeMenuPath(const std::string& pathUrl, const std::string& pathCode,
                              const std::string& type = "oracleCloud", const std::string& label = "")
    {
        Json row = {{"path_url", pathUrl}, {"path_code", pathCode}, {"module_name", "Finance"}, {"module_api", "api"},
                    {"type", type}, {"application_code", "APP"}, {"label", label.empty() ? Json() : Json(label)}};
        const auto saved = test::localData().saveEntity<MenuPath>(std::move(row), true);
        ASSERT_TRUE(saved && !saved->contains("error")) << (saved ? saved->dump() : "");
    }

    // The paths (with their queries) the server was asked for.
    std::vector<std::string> askedUrls() const
    {
        std::vector<std::string> urls;
        for (const RecordedRequest& request : server.requests())
            urls.push_back(request.path + "?" + request.query);
        return urls;
    }
};

}  // namespace plexar::test
