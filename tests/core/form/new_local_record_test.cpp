// "Create New" of a local configuration record (the Application Instance form), from an
// open record's menu and from its search screen: a new record with every field of the
// entity, empty but for what was typed into the search form.
#include <gtest/gtest.h>

#include "e2e/program_roads.h"
#include "fields/text_field_state.h"
#include "navigation/screen_helpers.h"
#include "session/session.h"
#include "support/instance_fixture.h"
#include "backend/entity_definition_repository.h"
#include "support/test_services.h"
#include "util/value_text.h"

namespace plexar::test {
namespace {

class NewLocalRecord : public ::testing::Test {
protected:
    NewLocalRecord()
    {
        InstanceHome::addInstance({.name = "Fusion Test", .code = "FUSION", .hostName = "https://fusion.example"});
        target = *searchScreenTarget(EntityDefinitionParts::of(test::session()), test::session().definitions(), "app_instance");
    }

    // The texts the fields of the form's Basics tab start with, by field name, as their
    // controls show them.
    static std::map<std::string, std::string> shownFields(FormHeaderBloc& form)
    {
        ViewDocuments documents;
        std::map<std::string, std::string> shown;
        for (const SectionLayout& section : showTab(form, "Basics", documents).sections)
            for (const CellLayout& cell : section.cells) {
                if (!cell.description.eName)
                    continue;
                TextFieldState control(cell.description);
                control.update(cell.description, false);
                shown[*cell.description.eName] = control.startText();
            }
        return shown;
    }

    // Every field of the entity, each with an empty text.
    std::map<std::string, std::string> everyFieldEmpty() const
    {
        std::map<std::string, std::string> empty;
        for (const MenuFormField& field : *target->entityDefinition->formFields)
            if (field.isHidden != true)
                empty[field.name] = "";
        return empty;
    }

    InstanceHome home;
    std::optional<SearchScreenTarget> target;
};

TEST_F(NewLocalRecord, CreateNewOfAnOpenRecordShowsEveryFieldEmpty)
{
    ASSERT_TRUE(target);
    SearchRoad road(AppInstance{}, *target->menuPath, target->entityDefinition);
    const auto form = road.open(road.search().rows.at(0));
    ASSERT_TRUE(form);
    ASSERT_EQ(shownFields(*form)["instance_name"], "Fusion Test");

    pressMenu(*form, FormAction::addHeader);
    ASSERT_EQ(form->state().kind, FormHeaderStateKind::loaded) << form->state().message.value_or("");
    EXPECT_EQ(form->formHeaderService().formHeader->formViewMode, FormViewMode::create);
    EXPECT_EQ(shownFields(*form), everyFieldEmpty());
}

TEST_F(NewLocalRecord, CreateNewAfterTypedCriteriaShowsEveryFieldWithTheTypedValues)
{
    ASSERT_TRUE(target);
    SearchRoad road(AppInstance{}, *target->menuPath, target->entityDefinition);
    const std::map<std::string, std::string> criteria = {{"instance_name", "Fusion Test"}};
    ASSERT_FALSE(road.search(criteria).rows.empty());

    const auto form = road.createNew(criteria);
    ASSERT_TRUE(form);
    ASSERT_EQ(form->state().kind, FormHeaderStateKind::loaded) << form->state().message.value_or("");
    std::map<std::string, std::string> expected = everyFieldEmpty();
    expected["instance_name"] = "Fusion Test";
    EXPECT_EQ(shownFields(*form), expected);
}

}  // namespace
}  // namespace plexar::test
