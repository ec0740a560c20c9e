#include "generation/generated_field.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "definition/menu_form_field_integrator.h"
#include "generation/description_entry.h"
#include "generation/organisation_fields.h"
#include "session/session.h"
#include "util/common_utils.h"
#include "util/identifier_labels.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

struct FieldGroupRule {
    std::vector<std::string_view> words;
    std::string_view group;
    bool makesReference = false;
};

const std::vector<FieldGroupRule>& fieldGroupRules()
{
    static const std::vector<FieldGroupRule> rules{
        {{"itemNumber", "itemDescription", "uomCode"}, "DEFAULT"},
        {{"quantity", "number", "stock", "length", "height", "weight", "volume"}, "DATA"},
        {{"type", "status", "serial", "lot"}, "CONTROL"},
        {{"forecast", "buyer", "plan", "make", "buy", "min", "max", "lt", "lead", "receipt", "demand", "supply"},
         "PLANNING"},
        {{"creationDate", "lastUpdateDate", "createdBy", "lastUpdateBy", "lastUpdatedBy", "reference", "reason",
          "link", "href", "id"},
         "REFERENCE",
         true},
        {{"date", "time"}, "DATE"},
        {{"finance", "pay", "invoice", "price", "date", "rate", "amount", "cost", "bank", "currency", "ledger",
          "period", "tax", "acid", "discount", "segment", "account", "company"},
         "FINANCE"},
        {{"org", "business", "location", "subinv", "locator", "SubInventory", "employee", "address", "phone",
          "email", "postal", "ship", "bill", "customer", "supplier", "buyer"},
         "ENTITY"},
    };
    return rules;
}

// The rules with their words in lower case, made once.
const std::vector<std::pair<const FieldGroupRule*, std::vector<std::string>>>& loweredFieldGroupRules()
{
    static const auto lowered = [] {
        std::vector<std::pair<const FieldGroupRule*, std::vector<std::string>>> rules;
        for (const auto& rule : fieldGroupRules()) {
            std::vector<std::string> words;
            for (auto word : rule.words)
                words.push_back(toLowerText(word));
            rules.emplace_back(&rule, std::move(words));
        }
        return rules;
    }();
    return lowered;
}

// The first rule any of whose words the name contains, ignoring case; none for DEFAULT.
const FieldGroupRule* fieldGroupRule(const std::string& lowerName)
{
    for (const auto& [rule, words] : loweredFieldGroupRules()) {
        for (const auto& word : words) {
            if (lowerName.find(word) != std::string::npos)
                return rule;
        }
    }
    return nullptr;
}

struct AuditColumn {
    std::string_view name;
    std::string_view token;
};
constexpr std::array<AuditColumn, 5> kAuditColumns{{
    {"creationDate", "QV_CURRENT_DATE_TIME"},
    {"lastUpdateDate", "QV_CURRENT_DATE_TIME_ALWAYS"},
    {"createdBy", "QV_USER_ID"},
    {"lastUpdateBy", "QV_USER_ID_ALWAYS"},
    {"lastUpdatedBy", "QV_USER_ID_ALWAYS"},
}};

Json enumerationValues(const std::string& columnType)
{
    std::string values;
    for (std::size_t i = 0; i < columnType.size();) {
        if (columnType.compare(i, 4, "enum") == 0) {
            i += 4;
            continue;
        }
        const char c = columnType[i++];
        if (c != '(' && c != ')' && c != '\'')
            values += c;
    }
    Json list = Json::object();
    std::size_t start = 0;
    while (true) {
        const auto comma = values.find(',', start);
        const std::string part = std::string(trimText(values.substr(start, comma - start)));
        list[part] = std::string(trimText(StringExtension::snakeToCapitalize(part)));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return list;
}

bool endsWith(std::string_view text, std::string_view tail) { return text.ends_with(tail); }
bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// An audit column's field sorts after the others.
constexpr std::int64_t kAuditSequenceOffset = 5000;

// One column of the description as the rules below read it.
struct Column {
    std::string columnName;
    std::string name;       // the field's name: the column's in camel case
    std::string lowerName;
    std::string words;      // the name in capitalised words
    bool display = false;   // a "vv_" column: it shows a value of another record
    bool primaryKey = false;
    bool uniqueKey = false;
    const AuditColumn* audit = nullptr;  // never for a primary key
};

// The field group and whether its rule makes the field a read-only reference.
struct FieldGroup {
    std::string name = "DEFAULT";
    bool makesReference = false;
};

bool isPrimaryKey(const DescriptionEntry& read, const std::string& upperColumn)
{
    return toUpperText(read.text("columnKey")) == "PRI" ||
           (read.supplied("primaryColumnName") && toUpperText(read.text("primaryColumnName")) == upperColumn) ||
           toUpperText(read.text("indexName")) == "PRIMARY" || (read.supplied("isPrimary") && read.text("isPrimary") == "1");
}

bool isUniqueKey(const DescriptionEntry& read, const std::string& upperColumn)
{
    const std::string columnKey = toUpperText(read.text("columnKey"));
    const std::string indexName = toUpperText(read.text("indexName"));
    return columnKey == "UNI" || columnKey == "MUL" ||
           (read.supplied("indexName") && (indexName == upperColumn || indexName == "UNIQUE"));
}

// The audit column the name is, ignoring case.
const AuditColumn* auditColumnOf(const std::string& lowerName)
{
    for (const auto& audit : kAuditColumns)
        if (lowerName == toLowerText(audit.name))
            return &audit;
    return nullptr;
}

// None when the entry has no usable column name or names "efid".
std::optional<Column> columnOf(const DescriptionEntry& read)
{
    if (!read.supplied("columnName"))
        return std::nullopt;
    Column column;
    column.columnName = read.text("columnName");
    if (column.columnName == "efid")
        return std::nullopt;
    column.name = StringExtension::snakeToCamelCase(column.columnName).value_or("");
    if (column.name.empty())
        return std::nullopt;
    column.lowerName = toLowerText(column.name);
    column.words = getCapitalWords(column.name).value_or("");
    column.display = toLowerText(column.columnName).starts_with("vv_");
    const std::string upperColumn = toUpperText(column.columnName);
    column.primaryKey = isPrimaryKey(read, upperColumn);
    column.uniqueKey = isUniqueKey(read, upperColumn);
    column.audit = column.primaryKey ? nullptr : auditColumnOf(column.lowerName);
    return column;
}

// The words of the name, without the "Vv " of a display column and the table's prefix.
std::string labelOf(const Column& column, const std::optional<std::string>& tablePrefix)
{
    std::string label = column.display && column.words.size() >= 2 ? column.words.substr(2) : column.words;
    if (tablePrefix && label.starts_with(*tablePrefix))
        label = std::string(trimText(label.substr(tablePrefix->size())));
    return label;
}

// A numeric maximum length must be a whole number; none when it is not numeric.
Result<std::optional<std::int64_t>> maxLengthOf(const Json& entry, const DescriptionEntry& read,
                                                const Column& column)
{
    if (!read.supplied("characterMaximumLength") || !CommonUtils::isNumeric(entry.at("characterMaximumLength")))
        return std::optional<std::int64_t>();
    const std::optional<std::int64_t> maxLength = parseWholeNumber(read.text("characterMaximumLength"));
    if (!maxLength)
        return Error{"the maximum length of " + column.columnName + " is not a whole number"};
    return maxLength;
}

// The supplied "navGroup", else the group of the first rule the name matches.
Result<FieldGroup> fieldGroupOf(const DescriptionEntry& read, const Column& column)
{
    if (read.supplied("navGroup")) {
        auto group = read.suppliedText("navGroup");
        if (!group)
            return Error{group.error()};
        return FieldGroup{.name = **group, .makesReference = false};
    }
    if (const FieldGroupRule* rule = fieldGroupRule(column.lowerName))
        return FieldGroup{.name = std::string(rule->group), .makesReference = rule->makesReference};
    return FieldGroup{};
}

// Each flag below is what the entry supplies, else what the column's kind makes it;
// a display column and a primary key override both where they say.

bool isReadonly(const DescriptionEntry& read, const Column& column, const FieldGroup& group)
{
    if (column.display)
        return true;
    if (read.supplied("isReadonly"))
        return read.isOne("isReadonly");
    return column.primaryKey || column.audit || group.makesReference;
}

bool isRequired(const DescriptionEntry& read, const Column& column, const FieldGroup& group)
{
    if (read.supplied("isRequired"))
        return read.isOne("isRequired");
    const bool nullable = toUpperText(read.text("isNullable")) != "NO";
    return !nullable && !column.primaryKey && !group.makesReference && !column.display;
}

bool isNotCopied(const DescriptionEntry& read, const Column& column)
{
    if (read.supplied("isNotCopied"))
        return read.isOne("isNotCopied");
    return column.primaryKey || column.audit;
}

bool isNotPosted(const DescriptionEntry& read, const Column& column)
{
    return read.isOne("isNotPosted") || column.display || column.primaryKey;
}

bool isPostedOnPatch(const DescriptionEntry& read, const Column& column)
{
    return !column.display && (!read.supplied("isPostedOnPatch") || read.isOne("isPostedOnPatch"));
}

// Numbers, statuses, prices, dates and amounts stay editable after the insert.
bool isReadonlyAfterInsert(const DescriptionEntry& read, const Column& column)
{
    if (read.supplied("isReadonlyAfterInsert"))
        return read.isOne("isReadonlyAfterInsert");
    for (std::string_view tail : {"number", "status", "price", "date", "amount"})
        if (column.lowerName.ends_with(tail))
            return false;
    return true;
}

// The supplied default, else the audit token of an audit column written in its own case.
std::string defaultValueOf(const DescriptionEntry& read, const Column& column)
{
    if (read.supplied("defaultValue"))
        return read.text("defaultValue");
    return column.audit && column.name == column.audit->name ? std::string(column.audit->token) : std::string();
}

// A column that references another table's column is a deferred select of that table.
void referTo(const DescriptionEntry& read, MenuFormFieldAttributes& field)
{
    if (!read.supplied("referencedTableName") || !read.supplied("referencedColumnName"))
        return;
    const std::string target = StringExtension::snakeToPascalCase(read.text("referencedTableName"));
    field.isForeignKey = true;
    field.lovHrefPath = target;
    field.selectPathCode = target;
    field.inputType = InputType::defferedSelect;
    field.selectPathCodeFieldName = StringExtension::snakeToCamelCase(read.text("referencedColumnName"));
    field.isReadonly = true;
    field.isPostedOnPatch = true;
}

}  // namespace

InputType generatedInputType(const std::string& fieldName, const Json& entry, Json& selectList)
{
    const DescriptionEntry read(entry);
    const std::string dataType = read.text("dataType");
    const std::string lowerName = toLowerText(fieldName);
    if (endsWith(fieldName, "Cb"))
        return InputType::switchField;
    if (dataType == "datetime" || dataType == "timestamp" || contains(dataType, "datetime"))
        return InputType::dateTime;
    if (contains(dataType, "date"))
        return InputType::date;
    if (contains(dataType, "time"))
        return InputType::dateTime;
    if (contains(dataType, "tinyint"))
        return InputType::checkBox;
    if (contains(dataType, "enum") && read.supplied("columnType") && contains(read.text("columnType"), "enum")) {
        selectList = enumerationValues(read.text("columnType"));
        return InputType::select;
    }
    if (endsWith(dataType, "int") || contains(dataType, "number") || contains(dataType, "numeric"))
        return InputType::number;
    if (endsWith(lowerName, "time"))
        return InputType::dateTime;
    if (endsWith(lowerName, "date"))
        return InputType::date;
    return InputType::textField;
}

Result<std::optional<MenuFormField>> generatedField(const Json& entry, std::int64_t sequence,
                                                    const std::optional<std::string>& tablePrefix,
                                                    const std::string& applicationCode)
{
    const DescriptionEntry read(entry);
    const std::optional<Column> column = columnOf(read);
    if (!column)
        return std::optional<MenuFormField>();
    auto maxLength = maxLengthOf(entry, read, *column);
    if (!maxLength)
        return Error{maxLength.error()};
    auto group = fieldGroupOf(read, *column);
    if (!group)
        return Error{group.error()};

    MenuFormFieldAttributes field;
    field.selectList = Json::object();
    field.inputType = read.supplied("inputType") ? MenuFormFieldIntegrator::getInputTypeFromString(read.text("inputType"))
                                                 : generatedInputType(column->name, entry, *field.selectList);
    field.isReadonly = isReadonly(read, *column, *group);
    if (*field.isReadonly) {
        field.selectList = Json::object();
        field.inputType = InputType::text;
    }
    field.label = labelOf(*column, tablePrefix);
    field.title = column->words;
    field.description = column->words;
    field.applicationCode = applicationCode;
    field.fieldGroup = group->name;
    field.sequence = sequence + (column->audit ? kAuditSequenceOffset : 0);
    field.isPrimaryKey = column->primaryKey;
    field.isUniqueKey = column->uniqueKey;
    field.isRequired = isRequired(read, *column, *group);
    field.isNotCopied = isNotCopied(read, *column);
    field.isForeignKey = read.isOne("isForeignKey") || isOrganisationField(column->name);
    field.isHidden = read.isOne("isHidden");
    field.isNotPosted = isNotPosted(read, *column);
    field.isPostedOnPatch = isPostedOnPatch(read, *column);
    field.isConfirmationRequired = read.isOne("isConfirmationRequired");
    field.isRequiredInSearch = read.isOne("isRequiredInSearch");
    field.isIntransient = read.isOne("isIntransient");
    field.isDisabled = read.isOne("isDisabled");
    field.isReadonlyAfterInsert = isReadonlyAfterInsert(read, *column);
    field.isPrintable = !(*field.isReadonly || *field.isHidden || *field.isNotPosted || *field.isIntransient);
    field.maxLength = *maxLength;
    field.defaultValue = defaultValueOf(read, *column);
    auto copied = [&](std::string_view key) { return read.supplied(key) ? read.text(key) : std::string(); };
    field.sourceFieldName = copied("sourceFieldName");
    field.parentFieldName = copied("parentFieldName");
    field.fieldFormula = copied("fieldFormula");
    field.validationFormula = copied("validationFormula");
    field.javaScriptFunction = copied("javaScriptFunction");
    field.dbColumnName = StringExtension::camelToSnake(column->name);
    referTo(read, field);
    return std::optional<MenuFormField>(MenuFormField(column->name, std::move(field)));
}

}  // namespace plexar
