#include <gtest/gtest.h>

#include <vector>

#include "admin/configuration_form_services.h"
#include "definition/icon_name_map.h"

namespace plexar {
namespace {

TEST(RestTypeService, MarksTheFourRequiredColumnsAndOffersIconsOnly)
{
    auto result = RestTypeService::getEntityDefinitionFormFields();
    ASSERT_TRUE(result) << result.error();
    ASSERT_EQ(result->size(), 14u);
    std::vector<std::string> required;
    for (const MenuFormField& field : *result) {
        if (field.isRequired == true)
            required.push_back(field.name);
        if (field.name == "icon") {
            EXPECT_EQ(field.inputType, InputType::select);
            EXPECT_EQ(field.selectList, iconNameMap());
        } else {
            EXPECT_EQ(field.inputType, std::nullopt) << field.name;
            EXPECT_EQ(field.selectList, std::nullopt) << field.name;
        }
    }
    EXPECT_EQ(required, (std::vector<std::string>{"id", "rest_type_name", "rest_type_code", "update_type"}));
    EXPECT_EQ((*result)[1].label, "Rest Type Name");
}

}  // namespace
}  // namespace plexar
