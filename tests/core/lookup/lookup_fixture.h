#pragma once
// A local lookup entity in a fresh home: the menu path "UNITS" of type local, whose
// rows are those of the table menu_path itself, with six form fields.
#include <string>

#include "definition/local_data_repository.h"
#include "support/instance_fixture.h"
#include "support/test_services.h"

namespace plexar::test {

inline const std::string kUnitsCode = "UNITS";

class LookupHome : public InstanceHome {
public:
    LookupHome()
    {
        EXPECT_TRUE(test::localData().executeSQL(
            "INSERT INTO menu_path (path_url, type, module_name, module_api, path_code, rest_table_name, label)"
            " VALUES ('units_lov', 'local', 'm', 'a', ?, 'menu_path', 'Units of measure')",
            {kUnitsCode}));
        const Json id = (*test::localData().runSQL("SELECT id FROM menu_path WHERE path_code = ?", {kUnitsCode}))[0]["id"];
        const std::vector<std::pair<std::string, Json>> fields = {
            {"path_code", "Code"},       {"path_url", nullptr},  {"type", "null"},
            {"module_name", "Module"},   {"module_api", ""},
            {"description", "A description label that runs to forty chars"}};
        for (const auto& [name, label] : fields)
            EXPECT_TRUE(test::localData().executeSQL("INSERT INTO menu_form_field (menu_path_id, name, label) VALUES (?, ?, ?)",
                                            {id, name, label}));
    }
};

}  // namespace plexar::test
