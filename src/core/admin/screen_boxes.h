#pragma once
// The titled boxes of the administration screens: fields grouped by the box each belongs
// to, boxes in the order their first field comes, fields in their own order.
#include <functional>
#include <string>

#include "admin/app_actions_content.h"

namespace plexar {

using BoxOfField = std::function<SubListContainerName(const MenuFormField&)>;

ScreenParts groupIntoBoxes(const FormFields& fields, const BoxOfField& boxOf);

// The box's name in capitalised words, a number a word of its own: "Business System",
// "Dynamics 365".
std::string boxHeading(SubListContainerName name);

}  // namespace plexar
