#include "admin/settings_form.h"

#include "session/page_state.h"

namespace plexar {

SettingsForm::SettingsForm(StoredSettings read) : stored(std::move(read))
{
    FormHeaderPtr record = FormHeader::withData(stored.formData);
    *record->formFields = stored.fields;
    documents = FieldDocuments{.formHeader = record, .topLevelFormHeader = record, .page = std::make_shared<PageState>()};
}

}  // namespace plexar
