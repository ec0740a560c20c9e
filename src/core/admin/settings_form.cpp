#include "admin/settings_form.h"

#include "session/page_state.h"

namespace plexar {

SettingsForm::SettingsForm(StoredSettings read) : stored(std::move(read))
{
    FormHeaderPtr record = FormHeader::withData(stored.formData);
    *record->formFields = stored.fields;
    // Every setting shows a text, none at first where the store has no value: a pick in
    // one field fills another (the company's id beside its name) even then.
    for (MenuFormField& field : *record->formFields)
        if (!field.textEditingController)
            field.textEditingController = "";
    documents = FieldDocuments{.formHeader = record, .topLevelFormHeader = record, .page = std::make_shared<PageState>()};
}

}  // namespace plexar
