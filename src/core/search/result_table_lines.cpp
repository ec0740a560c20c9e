/*
 * Turns the rows of a result page into editable lines, takes cell edits into them and saves each
 * changed line to its own record. makeEditableLines has to run first, because the other steps rely
 * on the form fields and the change map it gives each line. changeLineValue stores a value in both
 * the line's data and its changes, and those changes decide in saveChangedLines which lines are
 * sent.
 */
#include "search/result_table_lines.h"

#include "form/form_header_repository_cloud.h"
#include "form/save_outcome.h"
#include "form/saved_record_line.h"
#include "session/session.h"
#include "util/value_text.h"

namespace plexar {
namespace {

MenuFormField lineField(const std::string& name, const MenuPath* menuPath)
{
    // The path's field is copied, since lineOf writes each row's text into its field while one
    // menu path serves all rows.
    if (menuPath)
        for (const MenuFormField& field : menuPath->menuFormFields)
            if (field.name == name)
                return MenuFormField::withCopy(field);
    return MenuFormField(name, {.inputType = InputType::text});
}

std::optional<std::string> selfLink(const Json& row)
{
    const auto links = row.find("links");
    if (links == row.end() || !links->is_array())
        return std::nullopt;
    std::optional<std::string> href;
    // The loop runs to the end, so of two self links the last one counts; entries that are no map
    // or whose href is not text are passed over.
    for (const Json& link : *links)
        if (link.is_object() && link.value("rel", Json()) == "self" && link.contains("href") &&
            link.at("href").is_string())
            href = link.at("href").get<std::string>();
    return href;
}

FormHeaderPtr lineOf(const FormHeader& document, const Json& row, const MenuPath* menuPath)
{
    FormHeaderPtr line = FormHeader::withCopy(document);
    // The copy's data, fields, lines and changes are replaced by the line's own, so an edit of one
    // line does not show in another or in the document.
    line->formData = row;
    line->formFields = std::make_shared<std::vector<MenuFormField>>();
    for (const auto& [name, value] : row.items()) {
        MenuFormField field = lineField(name, menuPath);
        field.textEditingController = textForm(value);
        line->formFields->push_back(std::move(field));
    }
    if (const auto href = selfLink(row)) {
        line->entityPath = href;
        line->fullEntityPath = href;
    }
    line->formLines = std::make_shared<FormHeaderList>();
    line->formViewMode = FormViewMode::update;
    line->changedData = std::make_shared<Json>(Json::object());
    return line;
}

bool hasChanges(const FormHeader& line)
{
    return line.changedData && line.changedData->is_object() && !line.changedData->empty();
}

}  // namespace

void makeEditableLines(FormHeader& document, const Json& rows, const MenuPath* menuPath)
{
    // Lines and changes are emptied before the rows are looked at, so a page without a list of
    // rows keeps none from before.
    document.formLines = std::make_shared<FormHeaderList>();
    document.changedData = std::make_shared<Json>(Json::object());
    if (!rows.is_array())
        return;
    for (const Json& row : rows)
        if (row.is_object())
            document.formLines->push_back(lineOf(document, row, menuPath));
}

Json editedValue(const Json& original, const std::string& text)
{
    if (original.is_null() && text.empty())
        return nullptr;
    // In a cell that held 5, "7" becomes the number 7. A text that does not read as whole gets a
    // second try below, since integers pass is_number too, and what still cannot be read stays
    // text. An absent value has no type to keep, so "7" typed there is stored as text.
    if (original.is_number_integer())
        if (const auto whole = parseWholeNumber(text))
            return *whole;
    if (original.is_number())
        if (const auto number = parseNumericText(text))
            return *number;
    if (original.is_boolean() && (text == "true" || text == "false"))
        return text == "true";
    return text;
}

void changeLineValue(FormHeader& line, const std::string& field, const Json& value)
{
    if (!line.formData || !line.formData->is_object())
        line.formData = Json::object();
    (*line.formData)[field] = value;
    for (MenuFormField& formField : *line.formFields)
        if (formField.name == field)
            formField.textEditingController = textForm(value);
    // Changes are kept under the record's path: setting qty to 7 on a line with path P gives {P:
    // {qty: 7}}.
    const std::string key = line.entityPath.value_or("");
    (*line.changedData)[key][field] = value;
}

SavedLines saveChangedLines(Session& session, FormHeader& document, const std::optional<AppInstance>& appInstance)
{
    SavedLines saved{.outcome = {.savedRecord = savedRecordLine(document, Json::object(), false)}};
    for (std::size_t at = 0; at < document.formLines->size(); ++at) {
        FormHeader& line = *(*document.formLines)[at];
        if (!hasChanges(line))
            continue;
        // The part starts as held back, and that stands when the line has no path to send to.
        PartOutcome part{.ended = {.end = SaveEnd::heldBack, .message = std::string(kLineWithoutLink)}};
        if (line.entityPath)  // the line is a copy no hook or peer reads: its end is told alone
            part = FormHeaderRepositoryCloud(SaveRequestParts::of(session), appInstance, line)
                       .saveCloudEntityChangedData()
                       .part;
        PartEnd& ended = part.ended;
        if (ended.end == SaveEnd::landed)
            line.changedData = std::make_shared<Json>(Json::object());
        else if (ended.end == SaveEnd::nothingSent)  // a changed line that could not go out
            ended.end = SaveEnd::refused;
        if (ended.end != SaveEnd::landed && ended.message.empty())
            ended.message = "Not saved";
        saved.lines.push_back(at);
        part.name = "Line " + std::to_string(at + 1);
        part.isLine = true;
        saved.outcome.parts.push_back(std::move(part));
    }
    return saved;
}

}  // namespace plexar
