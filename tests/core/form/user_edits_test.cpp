// Whether a record on screen differs from what the service holds, as the user's edits leave
// it: what leaving the record asks about.
#include "form/user_edits.h"

#include <gtest/gtest.h>

#include <functional>

#include "fields/field_edit.h"
#include "session/session.h"
#include "support/test_services.h"
#include "util/value_text.h"

namespace plexar::test {
namespace {

// An order the service holds, with a name and a switch, and its lines tab: one line the
// service holds and, where a case adds one, a line the user added.
struct Order {
    FormHeaderPtr record = FormHeader::withData(Json{{"Name", "Chairs"}, {"Urgent", false}});
    FormHeaderPtr lines = FormHeader::withData(Json{{"items", Json::array({{{"Qty", 1}}})}});
    FormHeaderPtr held = line(Json{{"Qty", 1}}, LineState::existing);

    Order()
    {
        record->formFields->push_back(MenuFormField("Name", {.textEditingController = "Chairs"}));
        record->formFields->push_back(MenuFormField("Urgent", {.inputType = InputType::checkBox}));
        lines->formLines->push_back(held);
        (*record->childForms)["LINES"] = lines;
    }

    static FormHeaderPtr line(Json values, LineState state)
    {
        auto made = FormHeader::withData(values);
        made->lineLife = LineLife{.id = state == LineState::added ? "new 1" : "/lines/1", .state = state};
        for (const auto& [name, value] : values.items())
            made->formFields->push_back(
                MenuFormField(name, {.isPrimaryKey = name == "OrderId", .textEditingController = textForm(value)}));
        return made;
    }

    // A line the user adds, holding `values` as it comes (the order's key, or a copy's values).
    FormHeaderPtr add(Json values)
    {
        FormHeaderPtr added = line(std::move(values), LineState::added);
        lines->formLines->push_back(added);
        return added;
    }

    // The user leaves `text` in the field of `document` (a switch: turns it on or off).
    void leave(const FormHeaderPtr& document, const std::string& field, const std::string& text)
    {
        std::optional<MenuFormField> definition;
        for (const MenuFormField& shown : *document->formFields)
            if (shown.name == field)
                definition = shown;
        const bool isSwitch = definition && definition->inputType == InputType::checkBox;
        applyFieldEdit(FieldEditParts::of(test::session()),
                       {.kind = isSwitch ? FieldEditKind::switched : FieldEditKind::leftText,
                        .fieldName = field,
                        .definition = definition,
                        .text = text,
                        .valueChanged = true},
                       {document, record});
    }
};

TEST(UserEditsTest, TheRecordDiffersFromTheServiceOnlyWhileAChangeRemains)
{
    struct Case {
        const char* what;
        std::function<void(Order&)> edits;
        bool differs;
    };
    const Case cases[] = {
        {"nothing typed", [](Order&) {}, false},
        {"a name typed", [](Order& o) { o.leave(o.record, "Name", "Desks"); }, true},
        {"a character typed and rubbed out",
         [](Order& o) {
             o.leave(o.record, "Name", "Chairsx");
             o.leave(o.record, "Name", "Chairs");
         },
         false},
        {"a box ticked", [](Order& o) { o.leave(o.record, "Urgent", "1"); }, true},
        {"a box ticked and unticked again",
         [](Order& o) {
             o.leave(o.record, "Urgent", "1");
             o.leave(o.record, "Urgent", "0");
         },
         false},
        {"a line's quantity changed", [](Order& o) { o.leave(o.held, "Qty", "2"); }, true},
        {"a line's quantity changed back",
         [](Order& o) {
             o.leave(o.held, "Qty", "2");
             o.leave(o.held, "Qty", "1");
         },
         false},
        {"a line added, holding the order's key alone", [](Order& o) { o.add({{"OrderId", "7"}, {"Qty", ""}}); },
         false},
        {"a line added, typed into and emptied again",
         [](Order& o) {
             const FormHeaderPtr added = o.add({{"OrderId", "7"}, {"Qty", ""}});
             o.leave(added, "Qty", "4");
             o.leave(added, "Qty", "");
         },
         false},
        {"a line added whose only text is null",
         [](Order& o) { o.leave(o.add({{"OrderId", "7"}, {"Qty", ""}}), "Qty", "null"); }, true},
        {"a line duplicated, nothing typed", [](Order& o) { o.add({{"OrderId", "7"}, {"Qty", 1}}); }, true},
        {"a name typed, and the save landed",
         [](Order& o) {
             o.leave(o.record, "Name", "Desks");
             forgetUserEdits(*o.record, true);
         },
         false},
    };
    for (const Case& c : cases) {
        Order order;
        c.edits(order);
        EXPECT_EQ(holdsUnsavedWork(*order.record), c.differs) << c.what;
    }
}

}  // namespace
}  // namespace plexar::test
