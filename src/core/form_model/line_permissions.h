#pragma once
// Whether the row menus of a line document offer add and duplicate, and delete.
// Permissions of a definition are whole numbers: 0 forbids, 1 or no value allows; a
// menu path allows delete only when its allow_delete is exactly 1.
#include "definition/menu_path.h"
#include "form/form_header.h"

namespace plexar {

// Add, duplicate and update entity: false without a definition, true for a local entity,
// else false only when both allowPost and allowPatch are 0.
bool checkCreateNewEnabled(const FormHeader& formHeader);

// Delete: for a back-end definition, false only when allowDelete is 0; otherwise the menu
// path's allow_delete decides when a menu path is given, else only a local definition allows.
bool checkDeleteEnabled(const FormHeader& formHeader, const MenuPath* menuPath);

}  // namespace plexar
