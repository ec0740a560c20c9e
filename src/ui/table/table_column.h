#pragma once
// The columns of the data table: the keys of the first row, in its order, each with the
// field that describes it, its header label and its width.
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "core/definition/entity_definition.h"
#include "core/definition/menu_form_field.h"
#include "core/form/form_header.h"
#include "core/util/enums.h"
#include "core/util/json.h"

namespace plexar {

struct TableColumn {
    std::string key;
    MenuFormField field;  // the filter field: its name is the key the filter tests
    QString label;
    int width;
};

// Where the columns find their field definitions. A form header describes them through
// its first line form's fields, else its own fields; without a form header the entity
// definition's field of the same name sizes the column.
struct ColumnSources {
    QorvaneTableType type = QorvaneTableType::searchResult;
    const FormHeader* formHeader = nullptr;
    const EntityDefinition* entityDefinition = nullptr;

    // The type of the rows' back-end: the form header's, else the entity definition's.
    std::optional<EntityType> entityType() const;
};

// The columns of `firstRow` (a map) but the bookkeeping entries of its back-end
// (BackendSystem::isBookkeeping); none for any other value.
std::vector<TableColumn> tableColumns(const Json& firstRow, const ColumnSources& sources);

}  // namespace plexar
