/*
 * Checks that GenericFormField builds the right control for an input kind, and draws one of each
 * kind on a form for a screenshot. The first test looks only at the type of the control inside;
 * the gallery fills a document with definitions, builds the descriptions from them, stacks the
 * controls in a column and runs once per window width. The gallery validates its first field
 * before taking the picture, so that an error text is part of it.
 */
#include "ui/field_widgets/generic_form_field.h"

#include <QVBoxLayout>

#include "support/screenshot.h"
#include "ui/field_widgets/button_form_field.h"
#include "ui/field_widgets/date_form_field.h"
#include "ui/field_widgets/field_fixture.h"
#include "ui/field_widgets/search_form_field.h"
#include "ui/field_widgets/select_form_field.h"
#include "ui/field_widgets/switch_form_field.h"
#include "ui/field_widgets/text_field_with_scanner.h"

namespace plexar {
namespace {

class GenericFormFieldTest : public test::FieldFixture {};

// Matches the control's class or one derived from it. A field without a control gives false,
// because qobject_cast passes null through.
template <class Control>
bool drawnBy(const GenericFormField& field)
{
    return qobject_cast<Control*>(field.fieldControl()) != nullptr;
}

TEST_F(GenericFormFieldTest, TheInputKindChoosesTheControlAndAHiddenFieldTakesNoSpace)
{
    // No input kind at all falls back to the text control, and so do json, number and
    // defferedSelect; of the two select kinds, only the plain one gets the SelectFormField.
    const std::vector<std::pair<std::optional<InputType>, std::function<bool(const GenericFormField&)>>> cases = {
        {std::nullopt, drawnBy<TextFieldWithScanner>},        {InputType::json, drawnBy<TextFieldWithScanner>},
        {InputType::number, drawnBy<TextFieldWithScanner>},   {InputType::defferedSelect, drawnBy<TextFieldWithScanner>},
        {InputType::select, drawnBy<SelectFormField>},        {InputType::dateTime, drawnBy<DateFormField>},
        {InputType::checkBox, drawnBy<SwitchFormField>},      {InputType::button, drawnBy<ButtonFormField>},
        {InputType::searchField, drawnBy<SearchFormField>},
    };
    for (const auto& [inputType, isDrawnRight] : cases) {
        GenericFormField field(context(), {.eName = "f", .inputType = inputType}, sink);
        EXPECT_TRUE(isDrawnRight(field)) << (inputType ? toText(*inputType) : "none");
    }
    // Select would get a control of its own, as the table shows, so the missing control here is
    // due to isHidden alone.
    GenericFormField hidden(context(), {.eName = "f", .isHidden = true, .inputType = InputType::select}, sink);
    EXPECT_EQ(hidden.fieldControl(), nullptr);
    EXPECT_EQ(hidden.size(), QSize(0, 0));
}

// One control of each kind on a form document, as a person sees them: labels beside the
// inputs in a wide window, above them in a narrow one.
class GenericFormFieldGallery : public GenericFormFieldTest, public ::testing::WithParamInterface<int> {};

TEST_P(GenericFormFieldGallery, OneControlOfEachKind)
{
    *document->formData = Json{{"name", ""}, {"note", std::string(120, 'x')}, {"status", "A"}};
    addField(MenuFormField("name", {.textEditingController = ""}));
    // Long on purpose: 120 characters, where 41 already take a second line in the text control.
    addField(MenuFormField("note", {.textEditingController = std::string(120, 'x')}));
    addField(MenuFormField("status", {.selectList = Json{{"A", "Active"}, {"I", "Inactive"}}}));
    addField(MenuFormField("locked", {.selectList = Json{{"A", "Active"}, {"I", "Inactive"}}}));
    addField(MenuFormField("due", {.textEditingController = "2024-03-05T09:05:00.000+00:00"}));
    addField(MenuFormField("active"));
    addField(MenuFormField("supplier", {.lovHrefPath = "suppliers", .textEditingController = "1300"}));
    QWidget form;
    form.resize(GetParam(), 840);
    auto* column = new QVBoxLayout(&form);
    // The definitions must be in the document by now, since fieldNamed throws for a name it can't
    // find. The search field and the two buttons have no definition and are described by their own
    // values alone.
    const std::vector<FieldDescription> fields = {
        {.entityFormField = fieldNamed("name"), .eName = "name", .eLabel = "Name", .isRequired = true},
        {.entityFormField = fieldNamed("note"), .eName = "note", .eLabel = "Note", .inputType = InputType::text},
        {.entityFormField = fieldNamed("status"), .eName = "status", .eLabel = "Status", .eValue = Json("A"),
         .isRequired = true, .inputType = InputType::select},
        {.entityFormField = fieldNamed("locked"), .eName = "locked", .eLabel = "Locked status", .eValue = Json("I"),
         .isReadOnly = true, .inputType = InputType::select},
        {.entityFormField = fieldNamed("due"), .eName = "due", .eLabel = "Due", .inputType = InputType::dateTime},
        {.entityFormField = fieldNamed("active"), .eName = "active", .eLabel = "Active", .eValue = Json("1"),
         .inputType = InputType::switchField},
        {.entityFormField = fieldNamed("supplier"), .eName = "supplier", .eLabel = "Supplier",
         .eValue = Json("1300"), .inputType = InputType::defferedSelect},
        {.eName = "supplierNumber", .eLabel = "Supplier number", .rowIndex = 0, .inputType = InputType::searchField,
         .lovHrefPath = "suppliers"},
        {.eName = "post", .eLabel = "Post", .inputType = InputType::button,
         .onPressed = [](const std::optional<Json>&) {}},
        {.eName = "details", .eLabel = "Open details", .inputType = InputType::button,
         .onPressed = [](const std::optional<Json>&) {}, .buttonType = ButtonType::href},
    };
    std::vector<GenericFormField*> shown;
    for (const FieldDescription& description : fields) {
        // The form is the parent and frees the controls; the vector only borrows them.
        shown.push_back(new GenericFormField(context(), description, sink, &form));
        column->addWidget(shown.back());
    }
    // Takes up the height left over from the 840 pixels, so the controls stay together at the top
    // instead of spreading out.
    column->addStretch();
    form.show();
    // "name" is required and empty, so this puts its error text on screen before the picture is
    // taken.
    shown.front()->validate();
    // The two blanks before "is" are expected: the label "* Name " already ends in one.
    EXPECT_EQ(shown.front()->fieldControl()->errorText(), "* Name  is required ");
    EXPECT_EQ(shown.front()->fieldControl()->labelText(), "* Name ");
    // The width in the file name keeps the second run from overwriting the first one's picture.
    EXPECT_TRUE(test::saveScreenshot(form, QStringLiteral("field_controls_gallery_%1").arg(GetParam())));
}

// Only the gallery runs twice; the test of GenericFormFieldTest is not parameterised and runs
// once.
INSTANTIATE_TEST_SUITE_P(Widths, GenericFormFieldGallery, ::testing::Values(1000, 600));

}  // namespace
}  // namespace plexar
