/*
 * Words the line told after a save. For a back-end record it merges the form's data with the
 * answer, builds a card of the result and takes one title field from it; for a local record it
 * reads the table name and the form data directly. Neither changes the document.
 */
#include "form/saved_record_line.h"

#include <algorithm>

#include "form/configured_fields.h"
#include "form/local_records_tables.h"
#include "form/result_card.h"
#include "util/identifier_labels.h"

namespace plexar {

std::string savedRecordLine(const FormHeader& document, const Json& answered, bool created)
{
    Json record = document.formData && document.formData->is_object() ? *document.formData : Json::object();
    // The answer wins where both hold a member: a number left "" in the form and answered as "45"
    // is told as 45.
    if (answered.is_object())
        record.update(answered);
    const auto* fields = configuredFields(document);
    const std::vector<CardField> configured = fields ? cardFieldsOf(*fields) : std::vector<CardField>{};
    const ResultCard card = resultCardOf(record, configured, document.entityType());
    // A configured entity is named by its own fields, never by a flag its answer holds.
    const auto name = std::ranges::find_if(card.titleFields, [&](const ResultCardLine& field) {
        return configured.empty() || std::ranges::find(configured, field.name, &CardField::name) != configured.end();
    });
    if (name == card.titleFields.end())
        return created ? "Created the record" : "Saved the changes";
    return (created ? "Created: " : "Saved: ") + name->label + " " + name->value;
}

std::string savedLocalRecordLine(const FormHeader& document, bool created)
{
    const auto& definition = document.entityDefinition;
    const std::string table = localTableOf(definition && definition->entityPath ? *definition->entityPath : "");
    std::string line = (created ? "Created: " : "Saved: ") + getCapitalWords(table).value_or("Record");
    if (!document.formData || !document.formData->is_object())
        return line;
    for (const auto& [member, value] : document.formData->items()) {
        const bool named = member == "name" || member.ends_with("_name");
        // An empty or non-text name is passed over and the search goes on. The type is tested
        // first, since get<std::string>() throws on another one.
        if (named && value.is_string() && !value.get<std::string>().empty())
            return line + " " + value.get<std::string>();
    }
    return line;
}

}  // namespace plexar
