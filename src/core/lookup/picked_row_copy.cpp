/*
 * Fills a record's fields from a row picked in a lookup. copyPickedRow drops calls that have
 * nothing to fill, then runs a short-lived RowCopy: it may empty the record first, adds fields
 * that only the definition has, and then offers each field a value under its name and under its
 * code field name. Emptying and copying share one write method, which sets the field's text and,
 * where they apply, the form data and the changed data.
 */
#include "lookup/picked_row_copy.h"

#include <algorithm>
#include <optional>

#include "lookup/lookup_names.h"
#include "session/session.h"
#include "util/value_text.h"

namespace plexar {
namespace {

bool isSet(const std::optional<bool>& flag)
{
    return flag.value_or(false);
}

bool contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Keeps references only, so it must not outlive the arguments of the call that makes it. Its
// methods dereference the record's formFields without a test; copyPickedRow checks them
// beforehand.
class RowCopy {
public:
    RowCopy(FormHeader& record, const MenuFormField& picking, const Json& row, PageState& page)
        : _record(record), _picking(picking), _row(row), _page(page)
    {}

    void run(const std::vector<std::string>& copyNames)
    {
        // Emptying comes first, or it would wipe the values copied below. The marker is looked for
        // in the copy names even when the picking field has mappings.
        if (contains(copyNames, "QV_REMOVE_ALL"))
            emptyNonKeyFields();
        // Done before the loop so that the appended fields can receive values from the same row.
        appendMissingDefinitionFields();
        for (MenuFormField& field : *_record.formFields) {
            copyInto(field, field.name, copyNames);
            // A field can be written twice, and the second write wins: if both its name and its
            // code field name are to be copied, the text found for the code field name stays.
            if (field.selectPathCodeFieldName)
                copyInto(field, *field.selectPathCodeFieldName, copyNames);
        }
    }

private:
    void emptyNonKeyFields()
    {
        for (MenuFormField& field : *_record.formFields) {
            if (isSet(field.isForeignKey) || isSet(field.isPrimaryKey) || !field.textEditingController)
                continue;
            write(field, "", /*evenWithLines*/ true);
        }
        _page.isFormRefreshed = FormRefreshStatus::refresh;
    }

    void appendMissingDefinitionFields()
    {
        const auto& definition = _record.entityDefinition;
        // Comparing sizes first means names are looked up only when the definition holds more
        // fields than the record.
        if (!definition || !definition->formFields || definition->formFields->size() <= _record.formFields->size())
            return;
        for (const MenuFormField& field : *definition->formFields) {
            const bool known = std::any_of(_record.formFields->begin(), _record.formFields->end(),
                                           [&](const MenuFormField& f) { return f.name == field.name; });
            if (!known)
                _record.formFields->push_back(MenuFormField::withCopy(field));
        }
    }

    void copyInto(MenuFormField& field, const std::string& key, const std::vector<std::string>& copyNames)
    {
        const Json& mappings = _picking.selectOtherFieldMappings.value_or(Json());
        if (mappings.is_object() && !mappings.empty()) {
            // A non-empty mapping object settles the matter, even when no key matches. With
            // {"city": "town"}, key "city" is copied with source "town", while "zip" is left alone
            // even if the copy names list it.
            for (const auto& mapping : mappings.items())
                if (mapping.key() == key)
                    copyColumn(field, key, mapping.value().is_string() ? mapping.value().get<std::string>() : "");
            return;
        }
        if (contains(copyNames, key))
            copyColumn(field, key, std::nullopt);
    }

    void copyColumn(MenuFormField& field, const std::string& key, const std::optional<std::string>& source)
    {
        if (isSet(field.isNotCopied) || isSet(field.isPrimaryKey))
            return;
        field.isValueChanged = true;
        if (!field.textEditingController)
            return;
        const std::optional<std::string> column = columnFor(key, source);
        // A missing column writes the empty text, so a value from an earlier pick does not linger
        // beside the new one.
        write(field, column ? textForm(_row[*column]) : "", /*evenWithLines*/ false);
    }

    std::optional<std::string> columnFor(const std::string& key, const std::optional<std::string>& source) const
    {
        // The first name the row holds wins: the two derived from the key come before the
        // mapping's source, which is read only when the row has neither. An absent source becomes
        // the empty text and is skipped.
        for (const std::string& name : {plainColumnOf(key), vvColumnOf(key), source.value_or("")})
            if (!name.empty() && _row.contains(name))
                return name;
        return std::nullopt;
    }

    // Rows kept under "items" are written by the save walk instead.
    void write(MenuFormField& field, const std::string& text, bool evenWithLines)
    {
        field.textEditingController = text;
        Json* data = _record.formData && _record.formData->is_object() ? &*_record.formData : nullptr;
        // Leaving here skips the changed data as well, so only the field's text has been set.
        // Emptying passes evenWithLines and goes on to both.
        if (!evenWithLines && data && data->contains("items"))
            return;
        if (data)
            (*data)[field.name] = text;
        if (_record.changedData && _record.changedData->is_object())
            (*_record.changedData)[field.name] = text;
    }

    FormHeader& _record;
    const MenuFormField& _picking;
    const Json& _row;
    PageState& _page;
};

}  // namespace

void copyPickedRow(FormHeader& record, const MenuFormField& picking, const Json& row,
                   const std::vector<std::string>& copyNames, PageState& page)
{
    // The row must be an object because its columns are looked up by name.
    if (!picking.selectPathCodeFieldLabel || !record.formFields || record.formFields->empty() || !row.is_object())
        return;
    RowCopy(record, picking, row, page).run(copyNames);
}

}  // namespace plexar
