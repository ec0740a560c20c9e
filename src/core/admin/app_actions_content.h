#pragma once
// What the administrator actions screen shows: its entries grouped into titled boxes.
// The state holder has the content built once by the screen's service and carries it,
// unchanged, in every later state.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "definition/admin_form_fields.h"
#include "util/enums.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

struct ActionBox {
    SubListContainerName name = SubListContainerName::OtherActions;
    FormFields fields;
};

using ScreenParts = std::vector<ActionBox>;
// Shared by the states that carry it; never changed once built.
using ScreenPartsSnapshot = std::shared_ptr<const ScreenParts>;

// The service that builds the content: the catalogue of actions, or the form of one
// field-attribute action when `actionName` names one.
class AppActionsContent {
public:
    virtual ~AppActionsContent() = default;
    virtual Result<ScreenParts> getFormWidgets(const Json& formValues,
                                               const std::optional<std::string>& actionName) = 0;
};

}  // namespace plexar
