#pragma once
// One field of the form of a menu path: its data key, caption, input kind, list of
// values or lookup path, default, flags, formulas and script. Stored fields are rows
// of menu_form_field; forms that code builds in memory use the same record without
// ever storing it.
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "definition/generic_entity.h"
#include "util/enums.h"
#include "util/json.h"
#include "util/row_values.h"

namespace plexar {

// The action of a button field, attached at run time and never stored. Actions cannot
// be compared, so two fields count as equal when both or neither have one.
class ButtonFunction {
public:
    ButtonFunction() = default;
    template <std::invocable F>
        requires(!std::same_as<std::remove_cvref_t<F>, ButtonFunction>)
    ButtonFunction(F action) : _action(std::move(action))
    {}

    explicit operator bool() const { return static_cast<bool>(_action); }
    void operator()() const { _action(); }
    bool operator==(const ButtonFunction& other) const { return bool(*this) == bool(other); }

private:
    std::function<void()> _action;
};

// Everything a field holds besides its name, in column order. Also the optional
// arguments of the constructor: MenuFormField("code", {.label = "Code", .isRequired = true}).
struct MenuFormFieldAttributes {
    std::optional<std::int64_t> id{};
    std::optional<std::int64_t> menuPathId{};
    std::optional<std::string> parentFieldName{};
    std::optional<std::string> applicationCode{};
    std::optional<std::string> label{};
    std::optional<std::string> title{};
    std::optional<std::string> fieldGroup{};
    std::optional<std::string> description{};
    std::optional<InputType> inputType{};
    std::optional<std::string> defaultValue{};
    std::optional<std::int64_t> maxLength{};
    std::optional<bool> isReadonly{};
    std::optional<bool> isHidden{};
    std::optional<bool> isPrimaryKey{};
    std::optional<bool> isIntransient{};
    std::optional<bool> isForeignKey{};
    std::optional<std::string> fieldFormula{};
    std::optional<bool> isReadonlyAfterInsert{};
    std::optional<bool> isPrintable{};
    std::optional<bool> isDisabled{};
    std::optional<std::string> validationFormula{};
    std::optional<std::string> javaScriptFunction{};
    std::optional<bool> isNotSelectable{};
    std::optional<bool> isUniqueKey{};
    std::optional<bool> isRequired{};
    std::optional<bool> isNotPosted{};
    std::optional<bool> isPostedOnPatch{};
    std::optional<bool> isNotCopied{};
    std::optional<bool> isConfirmationRequired{};
    std::optional<bool> isRequiredInSearch{};
    std::optional<std::string> buttonPath{};
    ButtonFunction buttonFunction{};
    std::optional<std::string> buttonFunctionName{};
    std::optional<std::string> sourceFieldName{};
    std::optional<std::string> selectPathCode{};
    std::optional<std::string> selectPathCodeFieldName{};
    std::optional<std::string> lovHrefPath{};
    std::optional<std::string> selectPathCodeFieldLabel{};
    std::optional<std::int64_t> sequence{};
    std::optional<Json> selectList{};                // stored value -> shown text
    std::optional<Json> selectOtherFieldMappings{};  // form field -> column of the picked row
    std::optional<std::string> controlField{};       // the stored rule; nothing here fills it
    std::optional<std::string> dbColumnName{};
    // The editable text of the field's control; none until a control is made for it.
    std::optional<std::string> textEditingController{};

    bool operator==(const MenuFormFieldAttributes&) const = default;
};

class MenuFormField : public GenericEntity, public MenuFormFieldAttributes {
public:
    static constexpr std::string_view kClassName = "MenuFormField";
    static constexpr std::string_view kTableName = "menu_form_field";

    // Every attribute not given is null, the flags included.
    explicit MenuFormField(std::string name, MenuFormFieldAttributes attributes = {});

    // The table's columns with control_field listed twice, as every walker of the list sees it.
    static const std::vector<std::string>& columnNames();

    // From a table row (snake_case keys) or a JSON map (camelCase keys). Unlike the
    // constructor, flags not in the map are false (isPrintable true). A "name" that is
    // not text throws nlohmann::json::type_error.
    static MenuFormField fromMap(const Json& map);
    // A new field with every value of `other` but id, buttonFunctionName and
    // controlField; its control text is `other`'s current text.
    static MenuFormField withCopy(const MenuFormField& other);

    // The row of menu_form_field ("id" -1 when never stored). No "control_field" key,
    // so a save keeps the stored dependency rule.
    RowValues toRowValues() const;
    Json toMapFromEntity() const;
    // The camelCase form kept inside a stored entity definition.
    Json toMapForDb() const;
    std::string toStringForDbInArray() const;
    std::string toString() const;

    // The member of `record` that holds the field's value: its name, else the name's
    // camel-case form ("order_date" is found as "orderDate"); none when it holds neither.
    std::optional<std::string> memberIn(const Json& record) const;

    bool operator==(const MenuFormField&) const = default;

    std::string name;
    bool isValueChanged = false;  // the user changed the value
};

}  // namespace plexar
