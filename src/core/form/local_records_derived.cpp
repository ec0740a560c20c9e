/*
 * Works out the columns of a local record that follow from its other columns and from edits in its
 * child forms, changing the form data in place. A code column is made from the name while the id
 * or the code counts as unset. For a dashboard tab the content type then picks a list kind, and
 * the stored tab_content is merged with the changed rows of the child form "content". A chart
 * definition instead merges its stored chart_data with the first line of its child forms. Without
 * form data the updates do nothing, but unusable chart rows throw std::invalid_argument.
 */
#include "form/local_records_derived.h"

#include <stdexcept>

#include "definition/chart_data.h"
#include "definition/chart_list.h"
#include "definition/navigation_list.h"
#include "definition/saved_search_result_list.h"
#include "util/common_utils.h"
#include "util/json_text.h"
#include "util/text_basics.h"
#include "util/text_replace.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// Null matches whatever the texts are, and valueOf makes a missing key null, so an absent column
// counts as unset too. Other values match only as strings.
bool isNullOrText(const Json& value, std::initializer_list<std::string_view> texts)
{
    if (value.is_null())
        return true;
    if (!value.is_string())
        return false;
    for (std::string_view text : texts)
        if (value.get<std::string>() == text)
            return true;
    return false;
}

Json valueOf(const Json& data, const char* key)
{
    const auto found = data.find(key);
    return found == data.end() ? Json() : *found;
}

// The code column becomes the name's derived code when the record has both keys,
// a text name, and the condition holds.
void deriveCode(Json& data, const char* codeKey, const char* nameKey, bool requireCodeKey, bool codeIsStale)
{
    // Chart definitions pass requireCodeKey as false, so their code is added even when the record
    // lacks the column; for the other records a missing column stays missing.
    if (!data.is_object() || !data.contains(nameKey) || (requireCodeKey && !data.contains(codeKey)))
        return;
    const Json& name = data[nameKey];
    if (codeIsStale && name.is_string())
        data[codeKey] = FormLocalUpdates::derivedCode(name.get<std::string>());
}

void deriveStandardCode(FormHeader& formHeader, const char* codeKey, const char* nameKey,
                        std::initializer_list<std::string_view> staleCodes)
{
    if (!formHeader.formData)
        return;
    Json& data = *formHeader.formData;
    // With the name "Main Plant", a record whose id is "12" and whose code is OPS keeps OPS; with
    // a null id the code becomes MAIN_PLANT, whatever it held.
    const bool stale = isNullOrText(valueOf(data, codeKey), staleCodes) ||
                       isNullOrText(valueOf(data, "id"), {"null", "-1"});
    deriveCode(data, codeKey, nameKey, true, stale);
}

// Takes a real boolean or its text. Anything else, such as a missing flag, is neither true nor
// false here, so both tests in rebuildTabContent fail and the row changes nothing.
bool flagIs(const Json& flag, bool wanted)
{
    if (flag.is_boolean())
        return flag.get<bool>() == wanted;
    return flag.is_string() && flag.get<std::string>() == (wanted ? "true" : "false");
}

// Rebuilds tab_content as a list of the kind from the ticked rows of the content form.
template <class List>
void rebuildTabContent(FormHeader& formHeader, const FormHeader* contentForm, const char* keyColumn, const Log& log)
{
    if (!formHeader.formData || !formHeader.formData->is_object())
        return;
    Json& data = *formHeader.formData;
    List list;
    list.enabled = Json::object();
    const Json existing = valueOf(data, "tab_content");
    if (!existing.is_null()) {
        const List stored =
            List::fromString(existing.is_string() ? existing.get<std::string>() : jsonText(existing), log);
        // The stored entries are the starting point, so rows the user did not touch keep their
        // place in the list.
        if (stored.enabled && stored.enabled->is_object() && !stored.enabled->empty())
            list.enabled = stored.enabled;
    }
    bool changesApplied = false;
    if (contentForm && contentForm->changedData) {
        const Json changes = valueOf(*contentForm->changedData, "tab_content");
        const Json rows = contentForm->formData ? valueOf(*contentForm->formData, "items") : Json();
        if (changes.is_object()) {
            // Changes are keyed by row position as text: with items [{"name": "SCCV"}], the change
            // "0": {"enable_flag": true, "sequence": 5} enables SCCV with 5. Keys that are no
            // number, lie outside the rows or lead to a row without a text key are skipped.
            for (const auto& [index, row] : changes.items()) {
                if (!CommonUtils::isNumeric(Json(index)) || !row.is_object())
                    continue;
                const auto position = parseWholeNumber(index);
                if (!position || !rows.is_array() || *position < 0 ||
                    static_cast<std::size_t>(*position) >= rows.size())
                    continue;
                const Json key = valueOf(rows[*position], keyColumn);
                if (!key.is_string())
                    continue;
                const Json flag = valueOf(row, "enable_flag");
                if (flagIs(flag, true)) {
                    const Json sequence = valueOf(row, "sequence");
                    // A ticked row without a whole number as its sequence gets 100, the number
                    // listRows gives to entries that are not enabled.
                    const auto whole = sequence.is_null() ? std::nullopt : parseWholeNumber(textForm(sequence));
                    (*list.enabled)[key.get<std::string>()] = whole.value_or(100);
                    changesApplied = true;
                } else if (flagIs(flag, false)) {
                    list.enabled->erase(key.get<std::string>());
                    changesApplied = true;
                }
            }
        }
    }
    // Unticking every row stores the empty list rather than the old content.
    if (!list.enabled->empty() || changesApplied)
        data["tab_content"] = jsonText(list.toJson());
}

void applyChartRow(ChartData& chart, const Json& row)
{
    for (const auto& [name, value] : row.items()) {
        // Slot names count from 1 and the arrays from 0, so value3 sets values[2]. Other names
        // match no slot and are ignored.
        for (std::size_t slot = 1; slot <= ChartData::kSlotCount; ++slot) {
            if (name == "field" + std::to_string(slot)) {
                chart.fields[slot - 1] = textForm(value);
            } else if (name == "value" + std::to_string(slot)) {
                // A null empties the slot. Text is refused even when it spells a number, because
                // the chart holds its values as numbers.
                if (!value.is_null() && !value.is_number())
                    throw std::invalid_argument("The chart value " + name + " is not a number: " + textForm(value));
                chart.values[slot - 1] = value.is_null() ? std::nullopt : std::optional<double>(value.get<double>());
            }
        }
    }
}

}  // namespace

std::string FormLocalUpdates::derivedCode(const std::string& name)
{
    std::string code = toUpperText(name);
    replaceAll(code, " ", "_");
    return code;
}

void FormLocalUpdates::updateFieldValuesForAppInstance(FormHeader& formHeader)
{
    // An Instance Code the user emptied is made from the name again, as for a new instance:
    // the instance's secrets are kept under it.
    deriveStandardCode(formHeader, "instance_code", "instance_name", {"null", "INSTANCE_CODE", ""});
}

void FormLocalUpdates::updateFieldValuesForNavigationGroup(FormHeader& formHeader)
{
    deriveStandardCode(formHeader, "group_code", "group_name", {"null"});
}

void FormLocalUpdates::updateFieldValuesForDashboardTab(FormHeader& formHeader, const Log& log)
{
    deriveStandardCode(formHeader, "tab_code", "tab_name", {"null"});
    if (!formHeader.formData || !formHeader.formData->is_object())
        return;
    const Json& data = *formHeader.formData;
    // Stays null when the tab has no content form; rebuildTabContent accepts that and then only
    // writes the stored list back.
    FormHeader* contentForm = nullptr;
    if (formHeader.childForms) {
        const auto found = formHeader.childForms->find("content");
        if (found != formHeader.childForms->end())
            contentForm = found->second.get();
    }
    // content_type wins when both spellings are present. With neither, or with a type not listed
    // below, tab_content is left alone.
    const Json type = data.contains("content_type") ? data["content_type"] : valueOf(data, "contentType");
    if (!data.contains("content_type") && !data.contains("contentType"))
        return;
    if (type == "NAV_MENU")
        updateFieldValuesForDashboardTabWithNavigationList(formHeader, contentForm, log);
    else if (type == "SAVED_QUERY")
        updateFieldValuesForDashboardTabWithSavedQuery(formHeader, contentForm, log);
    else if (type == "CHART")
        updateFieldValuesForDashboardTabWithChartList(formHeader, contentForm, log);
}

void FormLocalUpdates::updateFieldValuesForDashboardTabWithNavigationList(FormHeader& formHeader,
                                                                          const FormHeader* contentForm, const Log& log)
{
    rebuildTabContent<NavigationList>(formHeader, contentForm, "name", log);
}

void FormLocalUpdates::updateFieldValuesForDashboardTabWithSavedQuery(FormHeader& formHeader,
                                                                      const FormHeader* contentForm, const Log& log)
{
    rebuildTabContent<SavedSearchResultList>(formHeader, contentForm, "reportCode", log);
}

void FormLocalUpdates::updateFieldValuesForDashboardTabWithChartList(FormHeader& formHeader,
                                                                     const FormHeader* contentForm, const Log& log)
{
    rebuildTabContent<ChartList>(formHeader, contentForm, "chartCode", log);
}

void FormLocalUpdates::updateFieldValuesForChartDefinition(FormHeader& formHeader, const Log& log)
{
    if (!formHeader.formData || !formHeader.formData->is_object())
        return;
    Json& data = *formHeader.formData;
    const Json stored = valueOf(data, "chart_data");
    // The column may hold JSON text or a parsed value; both reach the parser as text, and null
    // becomes the empty text.
    ChartData chart = ChartData::fromString(stored.is_null()     ? std::string()
                                            : stored.is_string() ? stored.get<std::string>()
                                                                 : jsonText(stored),
                                            log);
    const bool stale =
        isNullOrText(valueOf(data, "chart_code"), {"null"}) || isNullOrText(valueOf(data, "id"), {"null"});
    deriveCode(data, "chart_code", "chart_name", false, stale);
    bool applied = false;
    if (formHeader.childForms) {
        for (const auto& [key, child] : *formHeader.childForms) {
            // Each form reached must have a list of lines, though the list may be empty; otherwise
            // the update stops with chart_data unwritten, while the code derived above is already
            // in the record.
            if (!child || !child->formLines)
                throw std::invalid_argument("The chart rows of " + key + " have no list of lines");
            if (child->formLines->empty())
                break;
            const FormHeaderPtr& line = child->formLines->front();
            const Json rows = line && line->changedData ? valueOf(*line->changedData, "chart_data") : Json();
            if (!rows.is_object())
                continue;
            // The index only has to be a number and is not used as a position: the slot comes from
            // the names inside the row. A later row overwrites an earlier one for the same slot.
            for (const auto& [index, row] : rows.items())
                if (CommonUtils::isNumeric(Json(index)) && row.is_object()) {
                    applyChartRow(chart, row);
                    applied = true;
                }
        }
    }
    // A record without the column gains it only when a row was applied.
    if (applied || data.contains("chart_data"))
        data["chart_data"] = chart.toJson();
}

}  // namespace plexar
