/*
 * Builds buttons that set or clear one flag on the stored form fields of a menu path. Two tables
 * drive it: one gives each button its caption and action value, the other turns an action value
 * into a flag and the state to write. Pressing a button and calling _makeChanges both end in
 * changeStoredFields, which loads the fields, saves those that differ inside one transaction and
 * gives the number saved. The buttons write that outcome to the log, while _makeChanges hands it
 * to its caller.
 */
#include "definition/entity_form_field_action.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "store/db_connection.h"
#include "store/local_data_repository.h"
#include "store/record_repositories.h"
#include "store/transaction.h"
#include "util/log.h"

namespace plexar {
namespace {

using Flag = std::optional<bool> MenuFormFieldAttributes::*;

// Names the flag by member pointer, so one loop can serve all the actions without a branch for
// each.
struct FlagChange {
    EntityFormFieldActionValue value;
    Flag flag;
    bool setTo;
};

// Looked up by value, so the order of the rows is free. A new action needs a row here and the
// count raised with it; a count larger than the rows given would leave an entry with a null member
// pointer.
constexpr std::array<FlagChange, 16> kFlagChanges = {{
    {EntityFormFieldActionValue::readOnly, &MenuFormFieldAttributes::isReadonly, true},
    {EntityFormFieldActionValue::removeReadOnly, &MenuFormFieldAttributes::isReadonly, false},
    {EntityFormFieldActionValue::hidden, &MenuFormFieldAttributes::isHidden, true},
    {EntityFormFieldActionValue::removeHidden, &MenuFormFieldAttributes::isHidden, false},
    {EntityFormFieldActionValue::required, &MenuFormFieldAttributes::isRequired, true},
    {EntityFormFieldActionValue::removeRequired, &MenuFormFieldAttributes::isRequired, false},
    {EntityFormFieldActionValue::notPosted, &MenuFormFieldAttributes::isNotPosted, true},
    {EntityFormFieldActionValue::removeNotPosted, &MenuFormFieldAttributes::isNotPosted, false},
    {EntityFormFieldActionValue::notCopied, &MenuFormFieldAttributes::isNotCopied, true},
    {EntityFormFieldActionValue::removeNotCopied, &MenuFormFieldAttributes::isNotCopied, false},
    {EntityFormFieldActionValue::confirmationRequired, &MenuFormFieldAttributes::isConfirmationRequired, true},
    {EntityFormFieldActionValue::removeConfirmationRequired, &MenuFormFieldAttributes::isConfirmationRequired,
     false},
    {EntityFormFieldActionValue::isPostedOnPatch, &MenuFormFieldAttributes::isPostedOnPatch, true},
    {EntityFormFieldActionValue::removeIsPostedOnPatch, &MenuFormFieldAttributes::isPostedOnPatch, false},
    {EntityFormFieldActionValue::isRequiredInSearch, &MenuFormFieldAttributes::isRequiredInSearch, true},
    {EntityFormFieldActionValue::removeIsRequiredInSearch, &MenuFormFieldAttributes::isRequiredInSearch, false},
}};

struct Button {
    std::string_view caption;
    EntityFormFieldActionValue value;
};

// The order here is the order of the returned fields. Each value needs its row in kFlagChanges, or
// pressing the button only logs an error.
constexpr std::array<Button, 16> kButtons = {{
    {"MakeAllFieldsReadonly", EntityFormFieldActionValue::readOnly},
    {"Remove readonly", EntityFormFieldActionValue::removeReadOnly},
    {"Make all fields hidden", EntityFormFieldActionValue::hidden},
    {"Remove Hidden", EntityFormFieldActionValue::removeHidden},
    {"Make all fields required", EntityFormFieldActionValue::required},
    {"Remove required", EntityFormFieldActionValue::removeRequired},
    {"Make all fields not posted", EntityFormFieldActionValue::notPosted},
    {"Remove not posted", EntityFormFieldActionValue::removeNotPosted},
    {"Make all fields not copied", EntityFormFieldActionValue::notCopied},
    {"Remove not copied", EntityFormFieldActionValue::removeNotCopied},
    {"Confirmation required for all", EntityFormFieldActionValue::confirmationRequired},
    {"Remove confirmation required", EntityFormFieldActionValue::removeConfirmationRequired},
    {"Posted on patch", EntityFormFieldActionValue::isPostedOnPatch},
    {"Remove posted on patch", EntityFormFieldActionValue::removeIsPostedOnPatch},
    {"Required On Search", EntityFormFieldActionValue::isRequiredInSearch},
    {"Remove required on search", EntityFormFieldActionValue::removeIsRequiredInSearch},
}};

// The pointer leads into the constant table, so it stays valid for the whole run; null means the
// value has no row.
const FlagChange* flagChangeOf(EntityFormFieldActionValue value)
{
    for (const FlagChange& change : kFlagChanges)
        if (change.value == value)
            return &change;
    return nullptr;
}

// Sets the flag on the stored fields of the path and saves the changed ones together.
Result<std::size_t> changeStoredFields(std::optional<std::int64_t> menuPathId, EntityFormFieldActionValue value)
{
    const FlagChange* change = flagChangeOf(value);
    if (!change)
        return Error{"No form field flag for the action " + std::string(toText(value))};
    // No list of fields counts as success with zero changes, and no transaction is opened for it.
    auto fields = LocalDataRepository::getMenuFields(menuPathId);
    if (!fields)
        return std::size_t{0};
    auto transaction = Transaction::begin(DbConnection::shared());
    if (!transaction)
        return Error{transaction.error()};
    MenuFormFieldRepository repository;
    std::size_t saved = 0;
    for (MenuFormField& field : *fields) {
        // An unset flag equals neither true nor false, so clearing one that was never set still
        // writes an explicit false and counts as a change. For three fields with isHidden unset,
        // true and false, removeHidden saves the first two and gives 2.
        if (field.*(change->flag) == change->setTo)
            continue;
        field.*(change->flag) = change->setTo;
        const Json row = repository.save(field);
        // Leaving here skips the commit, so the rows saved earlier in the loop are dropped with
        // the transaction.
        if (row.contains("error"))
            return Error{"The form field " + field.name + " could not be saved: " + row["error"].get<std::string>()};
        ++saved;
    }
    if (auto committed = transaction->commit(); !committed)
        return Error{committed.error()};
    return saved;
}

}  // namespace

EntityFormFieldAction::EntityFormFieldAction(EntityFormFieldActionParams params)
    : tabName(std::move(params.tabName)), menuPath(std::move(params.menuPath))
{
}

std::vector<MenuFormField> EntityFormFieldAction::getAllFormFields() const
{
    const std::optional<std::int64_t> menuPathId = menuPath ? menuPath->id : std::nullopt;
    std::vector<MenuFormField> buttons;
    buttons.reserve(kButtons.size());
    for (const Button& button : kButtons) {
        // The lambda holds copies and no pointer to this object, so a button can outlive it; it
        // keeps the menu path id present when the buttons were built.
        const auto action = [menuPathId, value = button.value, caption = std::string(button.caption)] {
            const auto outcome = changeStoredFields(menuPathId, value);
            qorLog(outcome ? caption + ": " + std::to_string(*outcome) + " form fields changed"
                           : caption + " failed: " + outcome.error());
        };
        buttons.emplace_back(std::string(button.caption),
                             MenuFormFieldAttributes{.inputType = InputType::button,
                                                     .isReadonly = false,
                                                     .isConfirmationRequired = true,
                                                     .buttonFunction = action});
    }
    return buttons;
}

// Reads the menu path id at the time of the call; without a menu path an empty id is passed down.
Result<std::size_t> EntityFormFieldAction::_makeChanges(EntityFormFieldActionValue value) const
{
    return changeStoredFields(menuPath ? menuPath->id : std::nullopt, value);
}

std::string EntityFormFieldAction::toString() const
{
    return "EntityFormFieldAction{tabName: " + tabName.value_or("null")
        + ", menuPath: " + (menuPath ? menuPath->toString() : std::string("null")) + "}";
}

}  // namespace plexar
