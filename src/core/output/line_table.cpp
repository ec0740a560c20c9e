/*
 * Flattens the lines of a record's child form into titles and rows of text. lineTable finds the
 * form, then fills each row either from the column names asked for or from a default choice that
 * namedCells and defaultCells make per line. Both read field values through lineFieldText, so text
 * being edited takes precedence over the stored data. Named titles are set before any line is
 * read, while default titles come from the first line.
 */
#include "output/line_table.h"

#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

constexpr std::size_t kFieldColumns = 7;
constexpr std::size_t kDataColumns = 6;

// Children that are null or have no lines are passed over; the pointer belongs to the document and
// is valid only as long as it is.
const FormHeader* firstLineForm(const FormHeader& document)
{
    if (!document.childForms)
        return nullptr;
    for (const auto& [key, child] : *document.childForms) {
        if (child && child->formLines && !child->formLines->empty())
            return child.get();
    }
    return nullptr;
}

std::string columnTitle(const std::string& name)
{
    return StringExtension::camelToCapitalize(name.starts_with("vv") ? name.substr(2) : name);
}

const std::vector<MenuFormField>& fieldsOf(const FormHeader& line)
{
    // Static, so that the returned reference outlives the call when a line has no fields.
    static const std::vector<MenuFormField> kNone;
    return line.formFields ? *line.formFields : kNone;
}

std::vector<std::string> namedCells(const FormHeader& line, const std::vector<std::string>& names)
{
    std::vector<std::string> cells;
    // Names form the outer loop, so cells follow the requested order and not the order of the
    // fields. A name shared by two fields adds two cells, and one no field has adds none.
    for (const std::string& name : names) {
        for (const MenuFormField& field : fieldsOf(line)) {
            if (field.name == name)
                cells.push_back(lineFieldText(line, field));
        }
    }
    return cells;
}

// The default columns of one line; the titles are taken when `titles` is given.
std::vector<std::string> defaultCells(const FormHeader& line, std::vector<std::string>* titles)
{
    std::vector<std::string> cells;
    const auto& fields = fieldsOf(line);
    // A line of 9 fields shows the first 7; one of 6 goes on to the data entries below.
    if (fields.size() >= kFieldColumns) {
        for (std::size_t index = 0; index < kFieldColumns; ++index) {
            cells.push_back(lineFieldText(line, fields[index]));
            if (titles)
                titles->push_back(fields[index].label.value_or(""));
        }
        return cells;
    }
    // Exactly 6 entries are not enough; it takes 7 for the line to get cells this way.
    const bool manyEntries = line.formData && line.formData->is_object() && line.formData->size() > kDataColumns;
    if (!manyEntries)
        return cells;
    for (const auto& [key, value] : line.formData->items()) {
        // Counts cells taken, not entries seen, so skipped entries that are not text do not use up
        // the 6.
        if (cells.size() == kDataColumns)
            break;
        if (!value.is_string())
            continue;
        cells.push_back(value.get<std::string>());
        if (titles)
            titles->push_back(key);
    }
    return cells;
}

}  // namespace

std::string lineFieldText(const FormHeader& line, const MenuFormField& field)
{
    // An edit text that is set wins even when the data holds another value for the field.
    if (StringExtension::isNotNull(field.textEditingController))
        return *field.textEditingController;
    if (line.formData && line.formData->is_object()) {
        if (const auto entry = line.formData->find(field.name); entry != line.formData->end())
            return textForm(*entry);
    }
    return "";
}

LineTable lineTable(const FormHeader& document, const std::optional<std::string>& columnNames)
{
    LineTable table;
    const FormHeader* lineForm = firstLineForm(document);
    if (!lineForm)
        return table;
    const bool named = StringExtension::isNotNull(columnNames);
    const std::vector<std::string> names = named ? splitText(*columnNames, "|") : std::vector<std::string>{};
    if (named) {
        for (const std::string& name : names)
            table.titles.push_back(columnTitle(name));
    }
    for (const FormHeaderPtr& line : *lineForm->formLines) {
        // A null line still gets an empty row, which keeps row i matched to line i.
        if (!line) {
            table.rows.emplace_back();
            continue;
        }
        // Has to be read before the push, which makes the table non-empty. Later lines pass no
        // title list, so the titles are not added again for each row.
        const bool firstLine = table.rows.empty();
        table.rows.push_back(named ? namedCells(*line, names)
                                   : defaultCells(*line, firstLine ? &table.titles : nullptr));
    }
    return table;
}

}  // namespace plexar
