/*
 * Inserts path and field rows with default columns and reads them back, a path as JSON and a field
 * as a MenuFormField. A path has to be stored first, because its id is what storeField links the
 * field to.
 */
#pragma once
// Stored menu paths and form fields of the application "ERP" for the passes and bulk
// edits that work on them.
#include <string>

#include "core/generation/generation_fixture.h"
#include "definition/menu_form_field.h"

namespace plexar::test {

class StoredPathsTest : public GenerationTest {
protected:
    std::int64_t storePath(const std::string& url, const std::string& code, const std::string& parentUrl = "",
                           const std::string& parentCode = "", const std::string& applicationCode = "ERP")
    {
        // Without a parent given, a path is its own parent in both URL and code.
        Json row{{"path_url", url}, {"path_code", code}, {"parent_path_url", parentUrl.empty() ? url : parentUrl},
                 {"parent_path_code", parentCode.empty() ? code : parentCode}, {"application_code", applicationCode},
                 {"module_name", "HR"}, {"module_api", "HR"}, {"allow_post", 1}, {"sequence", 10}};
        auto id = db.insertObject("menu_path", row);
        EXPECT_TRUE(id && *id);
        // A failed insert is recorded and gives -1, so the test runs on.
        return id && *id ? **id : -1;
    }
    std::int64_t storeField(std::int64_t pathId, const std::string& name, Json extra = Json::object())
    {
        Json row{{"menu_path_id", pathId}, {"name", name}, {"input_type", "InputType.textField"},
                 {"is_primary_key", 0}, {"is_readonly", 0}, {"is_posted_on_patch", 0}};
        // Extra columns win over the defaults: {"is_primary_key", 1} replaces the 0 above.
        row.update(extra);
        auto id = db.insertObject("menu_form_field", row);
        EXPECT_TRUE(id && *id);
        return id && *id ? **id : -1;
    }
    MenuFormField field(std::int64_t id)
    {
        return MenuFormField::fromMap(rows("SELECT * FROM menu_form_field WHERE id = " + std::to_string(id)).at(0));
    }
    Json path(std::int64_t id) { return rows("SELECT * FROM menu_path WHERE id = " + std::to_string(id)).at(0); }
};

}  // namespace plexar::test
