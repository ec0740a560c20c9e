#pragma once
// The settings as the form document their field controls edit on the core worker: a pick
// from a setting's list of values (a Business Central company) goes to this record, which
// holds the settings' fields and their stored values, and to its page; the pick fills the
// other fields that take a column of the picked row (the company's id with its name).
#include "admin/app_config_model.h"
#include "fields/field_edit.h"

namespace plexar {

struct SettingsForm {
    explicit SettingsForm(StoredSettings stored);

    StoredSettings stored;   // as read when the screen opened
    FieldDocuments documents;
};

}  // namespace plexar
