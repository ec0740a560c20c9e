#pragma once
// What a record's sections look like before they are drawn: for one row of a form, the
// sections in order, whether each opens at start, and one cell per field with the field
// control's description and the width of its box. Made on the core worker from the live
// document, whose field list the cells register into; the screen draws it as it is.
#include <optional>
#include <string>
#include <vector>

#include "definition/app_instance.h"
#include "fields/field_description.h"
#include "form/form_header.h"
#include "session/default_value_tokens.h"
#include "util/device_details.h"
#include "util/json.h"

namespace plexar {

class ValueListCache;

// What a cell is laid out with: the sources of the default-value tokens (their settings
// also give the addresses of deferred select inputs) and the lists of values a select
// input shows.
struct CellSources {
    TokenSources tokens;
    const ValueListCache& lists;
};

struct CellLayout {
    enum class Kind { control, links, textLine };
    Kind kind = Kind::control;
    FieldDescription description;  // control: what the field control draws
    Json links = Json::array();    // links: the link maps of the value
    std::string key;               // links: the data key, with the value as the record holds it
    Json value;
    std::string text;              // textLine: "<name> :  <value>"
    double width = 0;
};

struct SectionLayout {
    std::string name;
    std::string title;       // "Default Elements" for a section without name
    bool untitled = false;   // the always open first block of a wide Basics tab
    bool openAtStart = false;
    std::vector<CellLayout> cells;
};

class FormSectionLayout final {
public:
    FormSectionLayout() = delete;

    // The sections of `row` in `formHeader` on the tab `tabName`. A read-only page
    // (`nonFormPage`) groups them by its own rule, and a row marked as a new entity turns
    // its document into a new record of the parent key it names.
    static std::vector<SectionLayout> sectionsOf(const CellSources& sources, FormHeader& formHeader, const Json& row,
                                                 const std::string& tabName,
                                                 const std::optional<AppInstance>& appInstance,
                                                 const DeviceDetails& device, bool nonFormPage = false);

    // The one cell of `field` for `row`; none for a hidden field.
    static std::optional<CellLayout> cellOf(const CellSources& sources, FormHeader& formHeader, MenuFormField& field,
                                            const Json& row, const std::string& tabName,
                                            const std::optional<AppInstance>& appInstance);

private:
    // cellOf, adding to `shown` the fields the document's field list is to gain.
    static std::optional<CellLayout> cellKeeping(const CellSources& sources, FormHeader& formHeader, MenuFormField& field,
                                                 const Json& row, const std::string& tabName,
                                                 const std::optional<AppInstance>& appInstance,
                                                 std::vector<MenuFormField>& shown);
};

}  // namespace plexar
