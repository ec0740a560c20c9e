/*
 * Turns the text of a configuration file into database rows. decode() undoes the file's three
 * layers under one memory budget and hands back a JSON object, which the caller passes to
 * loadTupleForm() or loadRecordForm(). The tuple path parses SQL-like value lists with TupleReader
 * and inserts them in batches of bound values. The record path inserts row by row, because it
 * needs the new id of each menu path to relink the records that refer to it. Both loaders do their
 * inserting inside one transaction, and errors name the member and the row or tuple, counted from
 * 1.
 */
#include "configuration/configuration_files.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>

#include "definition/entity_registry.h"
#include "definition/instance_secret_rows.h"
#include "output/chart_definition_repository.h"
#include "store/db_connection.h"
#include "store/transaction.h"
#include "util/base64.h"
#include "util/bounded_json.h"
#include "util/gzip.h"
#include "util/text_basics.h"

namespace plexar::ConfigurationFiles {
namespace {

// Literals are matched to these 43 names by position alone, so adding, removing or moving a name
// changes what existing files mean. A tuple with another number of values is refused, but a swap
// of two names would go unnoticed and put values in the wrong columns. The names are spliced into
// the SQL text, so they must stay constants.
constexpr std::string_view kMenuPathColumns[] = {
    "id", "path_url", "type", "module_name", "module_api", "parent_path_url", "path_code",
    "parent_path_code", "path_url_as_child", "alternate_host", "application_code", "path_pre_fix", "label",
    "icon", "description", "instance_name", "post_url", "post_path_code", "default_trnx", "result_display",
    "path_type", "entity_definition", "allow_get", "allow_post", "allow_patch", "allow_delete",
    "use_path_from_data_to_post", "enable_single_form_submission", "sequence", "navigation_group",
    "rest_table_name", "print_template_code", "single_entity_for_post", "as_child_show_in_main",
    "post_path_codes", "before_get", "after_get", "before_patch", "after_patch", "before_post", "after_post",
    "before_delete", "after_delete"};

// Position counts here as it does for the menu paths. These 42 names hold no "id" column: a tuple
// names its path through "menu_path_id", which the tuple form inserts as it stands, without
// relinking.
constexpr std::string_view kMenuFormFieldColumns[] = {
    "menu_path_id", "name", "parent_field_name", "application_code", "label", "title", "field_group",
    "description", "input_type", "default_value", "max_length", "is_readonly", "is_hidden", "is_primary_key",
    "is_intransient", "is_foreign_key", "field_formula", "is_readonly_after_insert", "is_printable",
    "is_disabled", "validation_formula", "java_script_function", "is_not_selectable", "is_unique_key",
    "is_required", "is_not_posted", "is_posted_on_patch", "is_not_copied", "is_confirmation_required",
    "is_required_in_search", "button_path", "button_function", "button_function_name", "source_field_name",
    "select_path_code", "select_path_code_field_name", "lov_href_path", "select_path_code_field_label",
    "sequence", "select_list", "select_other_field_mappings", "control_field"};

// loadRecordForm() refuses a file with a member outside this list. A name added here also needs an
// entry in the registry, or importRecords() fails for it.
constexpr std::string_view kRecordClassNames[] = {
    "ChartDefinition", "AppInstance", "UserFavourite", "RestType", "MenuFormFieldV", "DashboardTab",
    "UserDashboard", "SavedSearchResult", "NavigationGroup", "ReportHeader", "QorvaneApplication",
    "ReportLine", "PrintTemplate", "ChartHeader", "ChartField", "ModuleGroup", "ModuleGroupAssignment",
    "Module", "MessageBox", "TabHeader", "TabLine", "AppDefault", "MenuFormField", "MenuPath"};

constexpr std::string_view kMenuPath = "MenuPath";
constexpr std::string_view kMenuFormField = "MenuFormField";
constexpr std::string_view kChartDefinition = "ChartDefinition";
constexpr std::string_view kAppInstance = "AppInstance";

// Reads the literals of one tuple, left to right, into row values: a text without a
// doubled quote is borrowed from the tuple's text, which must outlive the values.
class TupleReader {
public:
    explicit TupleReader(std::string_view text) : _text(text) {}

    // Appends a value per literal to `values`; there must be `columnCount` of them.
    Result<> read(std::size_t columnCount, std::vector<RowValue>& values)
    {
        // The caller may collect several tuples in one vector, as insertTuples() does, so only the
        // values added from here on count for this tuple. After a failure the values read so far
        // stay in the vector.
        const std::size_t first = values.size();
        skipBlanks();
        if (!take('('))
            return fail("a tuple must start with '('");
        // The body runs before the first comma is looked for, so a tuple holds at least one
        // literal: "()" fails in number(), and so does "(1,)" after its comma.
        do {
            skipBlanks();
            auto value = literal();
            if (!value)
                return Error{value.error()};
            values.push_back(std::move(*value));
            skipBlanks();
        } while (take(','));
        if (!take(')'))
            return fail("expected ',' or ')'");
        skipBlanks();
        if (_at != _text.size())
            return fail("text after the closing ')'");
        if (const std::size_t count = values.size() - first; count != columnCount)
            return Error{"tuple has " + std::to_string(count) + " values, expected " + std::to_string(columnCount)};
        return {};
    }

private:
    static constexpr char kLowerCaseBit = 0x20;  // set in a lower-case ASCII letter, clear in its capital
    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    Error fail(std::string_view what) const
    {
        return Error{std::string(what) + " at offset " + std::to_string(_at)};
    }
    bool more() const { return _at < _text.size(); }
    // Gives '\0' at the end of the text, so callers can compare the next character without testing
    // for the end first.
    char peek() const { return more() ? _text[_at] : '\0'; }
    bool take(char c)
    {
        if (!more() || _text[_at] != c)
            return false;
        ++_at;
        return true;
    }
    void skipBlanks()
    {
        while (more() && isBlank(_text[_at]))
            ++_at;
    }
    std::size_t digits()
    {
        const std::size_t start = _at;
        while (more() && isDigit(_text[_at]))
            ++_at;
        return _at - start;
    }

    // The first character decides: a quote starts a text. Otherwise NULL is tried before number(),
    // which reports whatever is neither. Blanks must already be skipped.
    Result<RowValue> literal()
    {
        if (peek() == '\'')
            return quoted();
        if (isNullKeyword())
            return RowValue(nullptr);
        return number();
    }

    // Moves past the word only when it matches as a whole; on false the position is unchanged, so
    // number() can start from the same place.
    bool isNullKeyword()
    {
        constexpr std::string_view kNull = "null";
        if (_text.size() - _at < kNull.size())
            return false;
        // Setting the bit folds capitals: 'N' is 0x4E and becomes 0x6E, 'n'. "NULL", "Null" and
        // "null" all match.
        for (std::size_t i = 0; i < kNull.size(); ++i)
            if ((_text[_at + i] | kLowerCaseBit) != kNull[i])
                return false;
        const std::size_t end = _at + kNull.size();
        // A letter or digit right after the word makes it another word, so "NULLS" is not taken
        // for NULL followed by a stray "S".
        if (end < _text.size() && std::isalnum(static_cast<unsigned char>(_text[end])))
            return false;
        _at = end;
        return true;
    }

    // Starts on the opening quote. The usual text without doubled quotes is returned as a view
    // into the tuple, with no copy; only a text that holds '' is built up in a string of its own.
    Result<RowValue> quoted()
    {
        ++_at;
        const std::size_t start = _at;
        std::size_t quote = _text.find('\'', _at);
        // The first quote found closes the text if it is the last character or the next one is no
        // quote. An empty text '' followed by a comma ends here too, with a length of 0.
        if (quote != std::string_view::npos && (quote + 1 == _text.size() || _text[quote + 1] != '\'')) {
            _at = quote + 1;
            return RowValue(_text.substr(start, quote - start));
        }
        std::string value;
        // Each round copies up to a quote and then looks for its twin. For 'it''s' the first round
        // appends "it", finds the second quote and adds one; the next appends "s", finds no twin
        // and returns it's.
        for (; quote != std::string_view::npos; quote = _text.find('\'', _at)) {
            value.append(_text.substr(_at, quote - _at));
            _at = quote + 1;
            if (!take('\''))
                return RowValue(std::move(value));
            value += '\'';
        }
        // The whole rest was searched in vain, so the reported offset is the end of the text.
        _at = _text.size();
        return fail("unterminated quoted text");
    }

    // [+-] digits [. digits] [e [+-] digits], or [+-] . digits [...]
    Result<RowValue> number()
    {
        // The scan first settles how far the number reaches, then from_chars converts exactly that
        // stretch. Digits before and after the point are counted together, so "5." and ".5" pass
        // while "." and "-" do not.
        const std::size_t start = _at;
        if (peek() == '+' || peek() == '-')
            ++_at;
        std::size_t count = digits();
        const bool integral = !take('.');
        if (!integral)
            count += digits();
        if (count == 0) {
            // Goes back over a sign or point, so that the error gives the offset where the literal
            // begins.
            _at = start;
            return fail("expected a quoted text, a number or NULL");
        }
        bool exponent = false;
        if (peek() == 'e' || peek() == 'E') {
            ++_at;
            if (peek() == '+' || peek() == '-')
                ++_at;
            if (digits() == 0)
                return fail("number without exponent digits");
            exponent = true;
        }
        std::string_view text = _text.substr(start, _at - start);
        // std::from_chars accepts a leading minus but no plus.
        if (text.front() == '+')
            text.remove_prefix(1);
        // A number without point or exponent stays an integer, so ids keep all their digits. One
        // too large for 64 bits, such as 9223372036854775808, falls through and is read as a
        // double; "1e3" is a double from the start.
        if (integral && !exponent) {
            std::int64_t whole = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
            if (error == std::errc() && end == text.data() + text.size())
                return RowValue(whole);
        }
        double real = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), real);
        if (error != std::errc() || end != text.data() + text.size())
            return fail("number out of range");
        return RowValue(real);
    }

    std::string_view _text;
    // Offset of the next unread character. It never passes _text.size(), which keeps the
    // subtraction in isNullKeyword() from wrapping around.
    std::size_t _at = 0;
};

// Table and column names go into the statement as they are, so callers must pass only names from
// the constants above, not text from a file.
std::string insertHead(std::string_view table, std::span<const std::string_view> columns)
{
    std::string head = "INSERT INTO " + std::string(table) + " (";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            head += ", ";
        head += columns[i];
    }
    return head + ") VALUES ";
}

// For 2 rows of 3 columns this gives "(?,?,?),(?,?,?)". The arguments must follow in the same
// order, row after row.
std::string placeholderRows(std::size_t rows, std::size_t columns)
{
    std::string row = "(";
    for (std::size_t i = 0; i < columns; ++i)
        row += i == 0 ? "?" : ",?";
    row += ')';
    std::string all;
    for (std::size_t i = 0; i < rows; ++i)
        all += (i == 0 ? "" : ",") + row;
    return all;
}

// Takes its columns from the member's name, then sends the tuples in batches. It opens no
// transaction itself: batches already inserted are undone only because loadTupleForm() wraps the
// call. An empty list inserts nothing and succeeds.
Result<> insertTuples(DbConnection& connection, std::string_view member, const Json& tuples)
{
    const auto columns = tupleColumns(member);
    if (columns.empty())
        return Error{"unknown tuple member \"" + std::string(member) + "\""};
    if (!tuples.is_array())
        return Error{"member \"" + std::string(member) + "\" is not a list"};
    const std::string head =
        insertHead(member == kMenuPath ? "menu_path" : "menu_form_field", columns) + " ";
    // With 150 tuples per statement, 320 tuples go out as 150, 150 and 20. A full batch of menu
    // paths binds 150 * 43 = 6450 values.
    for (std::size_t first = 0; first < tuples.size(); first += kTuplesPerInsert) {
        const std::size_t count = std::min(kTuplesPerInsert, tuples.size() - first);
        // Texts are borrowed from the tuples, which outlive the statement.
        std::vector<RowValue> args;
        args.reserve(count * columns.size());
        for (std::size_t i = first; i < first + count; ++i) {
            const auto where = [&] { return std::string(member) + " tuple " + std::to_string(i + 1); };
            if (!tuples[i].is_string())
                return Error{where() + " is not a text"};
            if (auto read = TupleReader(tuples[i].get_ref<const std::string&>()).read(columns.size(), args); !read)
                return Error{where() + ": " + read.error()};
        }
        if (auto done = connection.executeChecked(head + placeholderRows(count, columns.size()), args); !done)
            return Error{std::string(member) + " rows " + std::to_string(first + 1) + " to " +
                         std::to_string(first + count) + " were refused: " + done.error()};
    }
    return {};
}

// Files may write an id as a number or as text, so 12 and "12" give the same id. The text must be
// the number and nothing else: "12a", " 12" and "" give no id.
std::optional<std::int64_t> idOf(const Json& value)
{
    std::int64_t id = 0;
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (!value.is_string())
        return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(id) : std::nullopt;
}

using IdMap = std::map<std::int64_t, std::int64_t>;

// The column of an imported record that holds the id of a menu path: imported paths get
// new ids, so these are relinked from the old id to the new one.
std::optional<std::string> menuPathColumnOf(std::string_view className)
{
    if (className == kMenuFormField || className == "SavedSearchResult")
        return "menu_path_id";
    if (className == "UserFavourite")
        return "path_id";
    return std::nullopt;
}

// One imported row as a new record: chart definitions get their defaults, instance
// secrets go to the secret store instead of the table.
Result<std::int64_t> insertRecord(DbConnection& connection, SecretStore& secrets, std::string_view className,
                                  const RegistryEntry& entry, Json row)
{
    if (className == kChartDefinition)
        return ChartDefinitionRepository::saveEntity(connection, std::move(row), true);
    if (className == kAppInstance) {
        auto withoutSecrets = rowWithoutSecrets(secrets, row);
        if (!withoutSecrets)
            return Error{withoutSecrets.error()};
        row = std::move(*withoutSecrets);
    }
    // The result has two layers: an error of the call itself, or success without an id, which
    // means that the row was not taken. Both must be tested before the id is read.
    auto inserted = connection.insertObject(entry.tableName, row);
    if (!inserted)
        return Error{inserted.error()};
    if (!*inserted)
        return Error{"refused (unknown column or constraint)"};
    return **inserted;
}

// Fills `newPathIds` while importing menu paths and reads it for the classes that refer to them,
// so the paths must have gone through here before the others. Stops at the first row that fails.
Result<> importRecords(DbConnection& connection, SecretStore& secrets, std::string_view className,
                       const Json& member, IdMap& newPathIds)
{
    const RegistryEntry* entry = findRegistryEntry(className);
    if (!entry)
        return Error{"record class \"" + std::string(className) + "\" has no table"};
    if (!member.is_object() || !member.contains("items") || !member["items"].is_array())
        return Error{"member \"" + std::string(className) + "\" has no \"items\" list"};
    // Runs before the first insert, as the table may not exist yet.
    connection.initTable(entry->createSql());
    const auto& items = member["items"];
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string where = std::string(className) + " row " + std::to_string(i + 1);
        if (!items[i].is_object())
            return Error{where + " is not an object"};
        Json row = items[i];
        // The row gets a fresh id, so that it cannot collide with one already in the table. The
        // old id is still needed below and is read from items[i], which stays unchanged.
        row.erase("id");
        // If the file's path 7 was inserted as 52, a form field with menu_path_id 7 is stored with
        // 52. An id that the file's own paths do not contain is left as it is.
        if (const auto column = menuPathColumnOf(className); column && row.contains(*column)) {
            if (const auto pathId = idOf(row[*column]); pathId && newPathIds.contains(*pathId))
                row[*column] = newPathIds.at(*pathId);
        }
        auto inserted = insertRecord(connection, secrets, className, *entry, std::move(row));
        if (!inserted)
            return Error{where + ": " + inserted.error()};
        // When two paths of the file carry the same old id, the later one wins. A path without a
        // readable id is still imported, but nothing can be relinked to it.
        if (className == kMenuPath && items[i].contains("id"))
            if (const auto oldId = idOf(items[i]["id"]))
                newPathIds.insert_or_assign(*oldId, *inserted);
    }
    return {};
}

}  // namespace

// The two bounds meet at a file of 64 KiB: 65,536 * 256 is 16 MiB. Smaller files get the minimum,
// larger ones grow with their size.
std::size_t memoryBudget(std::size_t fileBytes)
{
    return std::max(kMinimumMemoryBudget, fileBytes * kMemoryBudgetPerFileByte);
}

Result<Json> decode(std::string_view fileText)
{
    const std::size_t budget = memoryBudget(fileText.size());
    auto bytes = decodeBase64(trimText(fileText));
    if (!bytes)
        return Error{"configuration file is not Base64: " + bytes.error()};
    InflateLimit inflateLimit;
    // Takes the stricter of the default limit and the budget, so a small file cannot inflate to
    // the full default when its budget is lower.
    inflateLimit.maxBytes = std::min(inflateLimit.maxBytes, budget);
    auto text = gzipDecompress(*bytes, inflateLimit);
    if (!text)
        return Error{"configuration file cannot be decompressed: " + text.error()};
    // The inflated text is within the budget; the value read from it gets the rest.
    JsonBounds bounds;
    bounds.maxTextBytes = text->size();
    // Cannot wrap below zero, because the inflate limit above is at most the budget.
    bounds.maxMemoryBytes = budget - text->size();
    auto object = parseBoundedJson(*text, bounds);
    if (!object)
        return Error{"configuration file cannot be read as JSON: " + object.error()};
    if (!object->is_object())
        return Error{"configuration file does not hold a JSON object"};
    return object;
}

std::span<const std::string_view> tupleColumns(std::string_view memberName)
{
    if (memberName == kMenuPath)
        return kMenuPathColumns;
    if (memberName == kMenuFormField)
        return kMenuFormFieldColumns;
    return {};
}

Result<std::vector<Json>> parseTuple(std::string_view tuple, std::size_t columnCount)
{
    // These values may point into `tuple`, so they are turned into Json before the function
    // returns.
    std::vector<RowValue> values;
    values.reserve(columnCount);
    if (auto read = TupleReader(tuple).read(columnCount, values); !read)
        return Error{read.error()};
    std::vector<Json> json;
    json.reserve(values.size());
    std::ranges::transform(values, std::back_inserter(json), [](const RowValue& value) { return toJson(value); });
    return json;
}

Result<> loadTupleForm(DbConnection& connection, const Json& file)
{
    if (!file.is_object())
        return Error{"configuration file does not hold a JSON object"};
    // The members are loaded in the order in which the JSON object gives them. The first one that
    // fails, an unknown name included, ends the transaction with its error.
    return inOneTransaction(connection, [&]() -> Result<> {
        for (const auto& [member, tuples] : file.items())
            if (auto done = insertTuples(connection, member, tuples); !done)
                return done;
        return {};
    });
}

std::span<const std::string_view> recordClassNames() { return kRecordClassNames; }

Result<> loadRecordForm(DbConnection& connection, SecretStore& secrets, const Json& file)
{
    if (!file.is_object())
        return Error{"configuration file does not hold a JSON object"};
    // Checked for all members before the transaction starts, so a misspelt class name fails before
    // a table is created or a row written.
    for (const auto& [member, value] : file.items())
        if (std::ranges::find(kRecordClassNames, member) == std::end(kRecordClassNames))
            return Error{"unknown record class \"" + member + "\""};
    return inOneTransaction(connection, [&]() -> Result<> {
        // Lives for one file only: old ids mean nothing outside the file they come from. The menu
        // paths are imported first, wherever they stand in the file, and the loop below leaves
        // them out so that they are not inserted twice.
        IdMap newPathIds;
        if (file.contains(kMenuPath))
            if (auto done = importRecords(connection, secrets, kMenuPath, file[std::string(kMenuPath)], newPathIds);
                !done)
                return done;
        for (const auto& [member, value] : file.items())
            if (member != kMenuPath)
                if (auto done = importRecords(connection, secrets, member, value, newPathIds); !done)
                    return done;
        return {};
    });
}

}  // namespace plexar::ConfigurationFiles
