#pragma once
// The administration form service of a table whose form follows its record's column
// lists with no column of its own.
#include "definition/admin_form_fields.h"

namespace plexar {

template <class Record>
struct RecordFormService {
    static Result<FormFields> getEntityDefinitionFormFields()
    {
        return guardedForm([] { return recordFormFields(Record::columnNames(), Record()); });
    }
};

}  // namespace plexar
