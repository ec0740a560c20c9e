// The rows the generator stores read back as the records they came from.
#include "generation/generated_rows.h"

#include <gtest/gtest.h>

#include "core/generation/generation_fixture.h"

namespace plexar {
namespace {

using test::GenerationTest;

TEST_F(GenerationTest, SelectMapsTheGeneratorStoresReadBackAsTheyWere)
{
    struct Case {
        Json map;
        // Either the plain form, {key: value, ...} without quotes, or JSON.
        const char* stored;  // the column's text
    };
    // Without quotes a colon, comma, brace or outer space inside a text could not be told from the
    // form's own punctuation, and the number 1 could not be told from the text "1".
    const Case cases[] = {
        {Json{{"a", "A"}, {"b", "B"}}, "{a: A, b: B}"},
        {Json{{"OPEN", "Open"}, {"closed_won", "Closed Won"}}, "{OPEN: Open, closed_won: Closed Won}"},
        {Json::object(), "{}"},
        // What the plain form cannot carry goes as JSON.
        {Json{{"t", "10:30"}}, R"({"t":"10:30"})"},
        {Json{{"x", "a, b"}, {"y", "{z}"}}, R"({"x":"a, b","y":"{z}"})"},
        {Json{{" padded", "A "}}, R"({" padded":"A "})"},
        {Json{{"q", R"(say "hi")"}}, R"({"q":"say \"hi\""})"},
        {Json{{"n", 1}}, R"({"n":1})"},
    };
    std::vector<MenuFormField> fields;
    for (const auto& c : cases) {
        MenuFormField field("f" + std::to_string(fields.size()));
        // One made-up path id marks the rows of this test, so the query below finds them and no
        // others.
        field.menuPathId = 424242;
        // Both columns get the same map, so one row checks both.
        field.selectList = field.selectOtherFieldMappings = c.map;
        fields.push_back(std::move(field));
    }
    // Pointers are taken after `fields` has stopped growing; a later push_back could move the
    // elements and leave them dangling.
    std::vector<const MenuFormField*> written;
    for (const auto& field : fields)
        written.push_back(&field);
    const RowsInsert insert = menuFormFieldRowsInsert(written);
    ASSERT_TRUE(db.executeChecked(insert.sql, insert.values));

    // Ordering by id has to give the insert order, since row i is compared with case i.
    const Json stored = rows("SELECT * FROM menu_form_field WHERE menu_path_id = 424242 ORDER BY id");
    ASSERT_EQ(stored.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(stored[i]["select_list"], cases[i].stored);
        const MenuFormField read = MenuFormField::fromMap(stored[i]);
        EXPECT_EQ(read.selectList, cases[i].map) << cases[i].stored;
        EXPECT_EQ(read.selectOtherFieldMappings, cases[i].map) << cases[i].stored;
    }
}

}  // namespace
}  // namespace plexar
