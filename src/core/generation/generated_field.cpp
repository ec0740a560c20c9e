#include "generation/generated_field.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "definition/menu_form_field_integrator.h"
#include "generation/description_entry.h"
#include "generation/organisation_fields.h"
#include "state/global_states.h"
#include "util/common_utils.h"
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
    if (!read.supplied("columnName"))
        return std::optional<MenuFormField>();
    const std::string columnName = read.text("columnName");
    if (columnName == "efid")
        return std::optional<MenuFormField>();
    const std::string name = StringExtension::snakeToCamelCase(columnName).value_or("");
    if (name.empty())
        return std::optional<MenuFormField>();
    const std::string words = GlobalStates::getCapitalWords(name).value_or("");
    const bool displayColumn = toLowerText(columnName).starts_with("vv_");

    std::string label = displayColumn && words.size() >= 2 ? words.substr(2) : words;
    if (tablePrefix && label.starts_with(*tablePrefix))
        label = std::string(trimText(label.substr(tablePrefix->size())));

    MenuFormFieldAttributes field;
    field.selectList = Json::object();
    bool required = false;
    bool readonly = false;
    bool readonlyAfterInsert = true;
    InputType inputType = read.supplied("inputType")
                              ? MenuFormFieldIntegrator::getInputTypeFromString(read.text("inputType"))
                              : generatedInputType(name, entry, *field.selectList);

    const std::string upperColumn = toUpperText(columnName);
    const bool primaryKey = toUpperText(read.text("columnKey")) == "PRI" ||
                            (read.supplied("primaryColumnName") && toUpperText(read.text("primaryColumnName")) == upperColumn) ||
                            toUpperText(read.text("indexName")) == "PRIMARY" || (read.supplied("isPrimary") && read.text("isPrimary") == "1");
    if (primaryKey)
        readonly = true;
    const std::string columnKey = toUpperText(read.text("columnKey"));
    const std::string indexName = toUpperText(read.text("indexName"));
    const bool uniqueKey = columnKey == "UNI" || columnKey == "MUL" ||
                           (read.supplied("indexName") && (indexName == upperColumn || indexName == "UNIQUE"));
    std::string defaultValue;
    bool notCopied = primaryKey;

    const std::string lowerName = toLowerText(name);
    if (!readonly) {
        for (const auto& audit : kAuditColumns) {
            if (lowerName != toLowerText(audit.name))
                continue;
            readonly = true;
            notCopied = true;
            sequence += 5000;
            if (name == audit.name)
                defaultValue = audit.token;
            break;
        }
    }
    if (toUpperText(read.text("isNullable")) == "NO")
        required = true;
    std::optional<std::int64_t> maxLength;
    if (read.supplied("characterMaximumLength") && CommonUtils::isNumeric(entry.at("characterMaximumLength"))) {
        maxLength = parseWholeNumber(read.text("characterMaximumLength"));
        if (!maxLength)
            return Error{"the maximum length of " + columnName + " is not a whole number"};
    }
    if (primaryKey) {
        required = false;
        readonly = true;
        notCopied = true;
    }
    std::string fieldGroup = "DEFAULT";
    if (read.supplied("navGroup")) {
        auto group = read.suppliedText("navGroup");
        if (!group)
            return Error{group.error()};
        fieldGroup = **group;
    } else if (const FieldGroupRule* rule = fieldGroupRule(lowerName)) {
        fieldGroup = std::string(rule->group);
        if (rule->makesReference) {
            required = false;
            readonly = true;
        }
    }
    auto copied = [&](std::string_view key) { return read.supplied(key) ? read.text(key) : std::string(); };
    if (read.supplied("defaultValue"))
        defaultValue = read.text("defaultValue");
    if (read.supplied("isNotCopied"))
        notCopied = read.isOne("isNotCopied");
    if (read.supplied("isReadonly"))
        readonly = read.isOne("isReadonly");
    const bool foreignKey = read.isOne("isForeignKey");
    const bool hidden = read.isOne("isHidden");
    bool notPosted = read.isOne("isNotPosted");
    bool postedOnPatch = !read.supplied("isPostedOnPatch") || read.isOne("isPostedOnPatch");
    for (std::string_view tail : {"number", "status", "price", "date", "amount"}) {
        if (lowerName.ends_with(tail))
            readonlyAfterInsert = false;
    }
    if (read.supplied("isReadonlyAfterInsert"))
        readonlyAfterInsert = read.isOne("isReadonlyAfterInsert");
    if (displayColumn) {
        readonly = true;
        required = false;
        notPosted = true;
        postedOnPatch = false;
    }
    if (primaryKey)
        notPosted = true;
    if (read.supplied("isRequired"))
        required = read.isOne("isRequired");
    if (readonly) {
        field.selectList = Json::object();
        inputType = InputType::text;
    }
    const bool intransient = read.isOne("isIntransient");

    field.label = label;
    field.title = words;
    field.description = words;
    field.applicationCode = applicationCode;
    field.fieldGroup = fieldGroup;
    field.inputType = inputType;
    field.sequence = sequence;
    field.isPrimaryKey = primaryKey;
    field.isUniqueKey = uniqueKey;
    field.isReadonly = readonly;
    field.isRequired = required;
    field.isNotCopied = notCopied;
    field.isForeignKey = foreignKey || isOrganisationField(name);
    field.isHidden = hidden;
    field.isNotPosted = notPosted;
    field.isPostedOnPatch = postedOnPatch;
    field.isConfirmationRequired = read.isOne("isConfirmationRequired");
    field.isRequiredInSearch = read.isOne("isRequiredInSearch");
    field.isIntransient = intransient;
    field.isDisabled = read.isOne("isDisabled");
    field.isReadonlyAfterInsert = readonlyAfterInsert;
    field.isPrintable = !(readonly || hidden || notPosted || intransient);
    field.maxLength = maxLength;
    field.defaultValue = defaultValue;
    field.sourceFieldName = copied("sourceFieldName");
    field.parentFieldName = copied("parentFieldName");
    field.fieldFormula = copied("fieldFormula");
    field.validationFormula = copied("validationFormula");
    field.javaScriptFunction = copied("javaScriptFunction");
    field.dbColumnName = StringExtension::camelToSnake(name);

    if (read.supplied("referencedTableName") && read.supplied("referencedColumnName")) {
        const std::string target = StringExtension::snakeToPascalCase(read.text("referencedTableName"));
        field.isForeignKey = true;
        field.lovHrefPath = target;
        field.selectPathCode = target;
        field.inputType = InputType::defferedSelect;
        field.selectPathCodeFieldName = StringExtension::snakeToCamelCase(read.text("referencedColumnName"));
        field.isReadonly = true;
        field.isPostedOnPatch = true;
    }
    return std::optional<MenuFormField>(MenuFormField(name, std::move(field)));
}

}  // namespace plexar
