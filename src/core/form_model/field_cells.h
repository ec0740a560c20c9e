#pragma once
// The decisions behind one field cell of a record form: which control a field name
// calls for, whether the cell is read-only, which value of the record it shows and how
// wide its box is. Two kinds of cell: one that follows the field's definition, and one
// that has only the data key to go by.
#include <optional>
#include <string>
#include <string_view>

#include "definition/menu_form_field.h"
#include "form/form_header.h"
#include "util/device_details.h"
#include "util/enums.h"
#include "util/json.h"

namespace plexar {

enum class CellKind { withFieldDetails, withoutFieldDetails };

class FieldCells final {
public:
    FieldCells() = delete;

    // Audit fields, always read-only.
    static bool isAuditName(std::string_view name);
    // Names drawn as check boxes (compared after trimming).
    static bool isFlagName(std::string_view name);

    // The control a name calls for when nothing else decides: a date for names ending in
    // "date", a date and time for names ending in "datetime" (a cell without details takes
    // any ending in "time"), a check box for flag names, else a text field.
    static InputType inputTypeFromName(std::string_view name, CellKind kind);

    // The record's value for a field: under its name, else under the name in Pascal case,
    // else in camel case. The first key present decides, even when it holds null.
    static std::optional<Json> cellValue(const Json& formData, const std::string& name);

    // A cell takes no typing, whatever the record holds, for an audit name and for a member
    // the service of `type` keeps itself; a cell with details also for a field defined
    // read-only or disabled.
    static bool takesNoTyping(const MenuFormField& field, std::optional<EntityType> type, CellKind kind);
    // A cell is read-only where it takes no typing, and a cell with details in a read-only
    // form.
    static bool isReadOnly(const FormHeader& formHeader, const MenuFormField& field, CellKind kind);
    // Whether the form of the new record `record` lets the user see the field and type into
    // it: the field is drawn (neither hidden by its definition nor the member the system's
    // replies hide) and its cell takes typing. A value the user did not type on the form
    // (a search criterion carried into the new record) is given to such a field alone.
    static bool isTypedOnNewRecord(const FormHeader& record, const MenuFormField& field);

    // Cells follow the definition when it describes two fields or more, except on "Actions".
    static CellKind kindFor(const FormHeader& formHeader, const std::string& tabName);

    // The box of a cell: the full width for link and attachment sections and read-only
    // pages, `unnamedWidth` for a section without name, else the device's field width.
    static double width(const std::string& sectionName, const FormHeader& formHeader, const DeviceDetails& device,
                        double unnamedWidth);

    // The text a cell shows for a value: what the user reads of an object read as one value
    // (a phone's number, util/object_values.h), the words of any other object (an address);
    // empty for none or a value whose text is null.
    static std::string valueText(const std::optional<Json>& value);
};

}  // namespace plexar
