// A record just created, read back from its address: the form takes what the service
// answers and keeps every field the entity configures, those the service leaves out too.
#include "form/created_record_read.h"

#include <gtest/gtest.h>

#include "core/form/form_fakes.h"
#include "util/object_values.h"

namespace plexar::test {
namespace {

std::shared_ptr<const EntityDefinition> orderFieldsDefinition(std::vector<std::string> names)
{
    auto fields = std::make_shared<std::vector<MenuFormField>>();
    for (std::string& name : names)
        fields->emplace_back(std::move(name), MenuFormFieldAttributes{.fieldGroup = "DEFAULT"});
    auto definition = std::make_shared<EntityDefinition>(
        EntityDefinition::noParams({.entityPath = "orders", .entityType = EntityType::oracleCloud}));
    definition->formFields = std::move(fields);
    return definition;
}

// The text the form shows in each of its fields.
Json textsShownIn(const FormHeader& record)
{
    Json texts = Json::object();
    for (const MenuFormField& field : *record.formFields)
        texts[field.name] = field.textEditingController.value_or("(none)");
    return texts;
}

TEST(CreatedRecordRead, TheFormKeepsEveryConfiguredFieldTheServiceLeavesOut)
{
    FormFixture fixture;
    const auto definition = orderFieldsDefinition({"number", "vendor", "order_date", "note", "status", "total"});
    auto record = FormHeader::withEntity("https://erp.example/api/orders/7", definition);
    record->formData = Json{{"number", nullptr}, {"vendor", "V-1"}, {"order_date", "2025-05-01"},
                            {"note", "deliver at the back door"}, {"status", nullptr}, {"total", nullptr}};
    record->formFields = std::make_shared<std::vector<MenuFormField>>(*definition->formFields);
    for (MenuFormField& field : *record->formFields)
        field.textEditingController = fieldText(record->formData->value(field.name, Json()));
    record->status = FormHeaderStatus::updated;
    const auto service = fixture.makeService(record);
    // The service holds the order date under its camel-case name, and answers neither the
    // note typed before the create nor a status or total; its lines come inside the record, without their descriptions.
    const auto lines = orderFieldsDefinition({"item", "description", "quantity"});
    fixture.repository->onRead = [&](FormHeader& read) {
        read.formData = Json{{"number", "106003"}, {"vendor", "V-1"}, {"orderDate", "2025-05-01"}};
        (*read.childForms)["lines"] = FormHeader::withData(
            Json{{"items", Json::array({Json{{"item", "DESK"}, {"quantity", 2}}})}}, lines);
        read.status = FormHeaderStatus::loaded;
    };

    readBackCreatedRecord(*fixture.repository);

    EXPECT_EQ(*record->formData, (Json{{"number", "106003"}, {"vendor", "V-1"}, {"orderDate", "2025-05-01"},
                                       {"note", "deliver at the back door"}, {"status", nullptr},
                                       {"total", nullptr}}));
    EXPECT_EQ(textsShownIn(*record), (Json{{"number", "106003"}, {"vendor", "V-1"}, {"order_date", "2025-05-01"},
                                         {"note", "deliver at the back door"}, {"status", ""}, {"total", ""}}));
    EXPECT_EQ(record->status, FormHeaderStatus::updated) << "the save's outcome stays the record's";
    EXPECT_EQ(record->childForms->at("lines")->formData->at("items"),
              Json::array({Json{{"item", "DESK"}, {"quantity", 2}, {"description", nullptr}}}));
}

}  // namespace
}  // namespace plexar::test
