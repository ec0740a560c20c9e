/*
 * Turns each program the back-end lists into two stored menu paths: one for the request itself
 * and, below it, one for the form that takes its parameters. Both are copies of template paths
 * already in the database. ProgramPass fetches the program list, then for each program stores the
 * request path, fetches the parameters, and stores the form path followed by its fields. A failed
 * fetch or a malformed entry ends the run at once, while a failed insert is noted, the work goes
 * on, and the run fails at its end.
 */
#include "generation/program_request_menus.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "definition/changed_copy.h"
#include "definition/entity_definition.h"
#include "definition/menu_form_field.h"
#include "definition/menu_path.h"
#include "definition/record_from_row.h"
#include "generation/database_description.h"
#include "generation/generated_rows.h"
#include "generation/stored_records.h"
#include "store/db_connection.h"
#include "util/common_utils.h"
#include "util/identifier_labels.h"

namespace plexar {
namespace {

// The two template queries in run() spell these names out again, so a change here needs the same
// change there.
constexpr std::string_view kHeaderUrl = "SysProgramHeaderV";
constexpr std::string_view kLineUrl = "SysProgramLineSubmissionV";
constexpr std::int64_t kDefaultFieldSequence = 10;

Result<std::optional<MenuPath>> firstStoredPath(DbConnection& database, std::string_view sql)
{
    auto rows = database.findBySQL(sql);
    if (!rows)
        return Error{rows.error()};
    return parsedFirstRecord<MenuPath>(*rows);
}

// The reply under the application's base path followed by `path`; its entries are none
// when the application has no instance. The caller keeps it once it has read all of it.
Result<DatabaseDescription> backEndList(const DescriptionSource& source, DbConnection& database,
                                        const QorvaneApplication& application, const std::string& path)
{
    return fetchDatabaseDescription(source, database, application, application.basePath.value_or("") + path);
}

// The text under `key`: none when absent or null, an error when it holds anything else.
Result<std::optional<std::string>> optionalElementText(const Json& element, const char* key)
{
    const auto value = element.find(key);
    if (value == element.end() || value->is_null())
        return std::optional<std::string>();
    if (!value->is_string())
        return Error{std::string("the program element's \"") + key + "\" is not text"};
    return std::optional<std::string>(value->get<std::string>());
}

// The text goes into URLs as it stands. A number is written in its JSON form, so 42 and the text
// "42" give the same result.
Result<std::string> programIdText(const Json& program)
{
    const auto id = program.find("sysProgramHeaderId");
    if (id != program.end() && id->is_string())
        return id->get<std::string>();
    if (id != program.end() && id->is_number())
        return id->dump();
    return Error{"a program has no \"sysProgramHeaderId\" text or number"};
}

// An absent or empty text and the word null in any letter case give 10, as does text from which
// getInt reads no integer.
std::int64_t fieldSequence(const std::optional<std::string>& text)
{
    if (!text || text->empty())
        return kDefaultFieldSequence;
    std::string lower = *text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "null")
        return kDefaultFieldSequence;
    return CommonUtils::getInt(Json(*text)).value_or(kDefaultFieldSequence);
}

Result<MenuFormField> parameterField(const Json& parameter)
{
    auto name = optionalElementText(parameter, "paramName");
    if (!name)
        return Error{name.error()};
    if (!*name || (*name)->empty())
        return Error{"a program parameter has no \"paramName\""};
    // The check above ensures that a first letter exists; it is made small, so OrgId becomes
    // orgId.
    std::string fieldName = **name;
    fieldName[0] = char(std::tolower(static_cast<unsigned char>(fieldName[0])));

    MenuFormFieldAttributes attributes;
    // Each key is paired with the attribute it fills. An absent or null text leaves that attribute
    // without a value, and a value of another kind is an error.
    for (auto [key, target] : {std::pair{"paramDescription", &attributes.label}, std::pair{"hints", &attributes.description},
                               std::pair{"defaultValue", &attributes.defaultValue}}) {
        auto text = optionalElementText(parameter, key);
        if (!text)
            return Error{text.error()};
        *target = std::move(*text);
    }
    // The sequence must be text like the others: the JSON number 20 is an error here, not a
    // sequence.
    auto sequence = optionalElementText(parameter, "sequence");
    if (!sequence)
        return Error{sequence.error()};
    attributes.sequence = fieldSequence(*sequence);
    attributes.inputType = InputType::text;
    return MenuFormField(std::move(fieldName), std::move(attributes));
}

// For the code ABC and the id 42 the URL is SysProgramHeaderV(sysProgramHeaderId=42). Code and URL
// are also written as the parent's, which makes the path its own parent. The header itself must
// stay unchanged, because it is the template for every program of the run.
MenuPath programPath(const MenuPath& header, const std::string& code, const std::string& id)
{
    MenuPath path = MenuPath::withCopy(header);
    const std::string url = header.pathUrl.value_or("") + "(sysProgramHeaderId=" + id + ")";
    const std::string label = getCapitalWords(code).value_or("");
    path.pathCode = path.parentPathCode = code;
    path.enableSingleFormSubmission = 1;
    path.pathUrl = path.parentPathUrl = url;
    path.label = label;
    path.description = label + " created from " + header.pathUrl.value_or("") + " ";
    path.resultDisplay = "LIST";
    path.pathType = "DATA";
    path.moduleName = "ADMIN";
    path.navigationGroup = "REQUEST";
    path.entityDefinition = changedCopy(path.entityDefinition, [](EntityDefinition& definition) {
        definition.resultDisplay = "LIST";
        definition.pathType = "DATA";
        definition.enableSingleFormSubmission = 1;
    });
    return path;
}

// Takes its parent from the program path, so that path must be complete first. The URL keeps
// {{sysProgramHeaderId}} as a placeholder, whereas createFor asks the back-end for the parameters
// with the program's actual id.
MenuPath parameterPath(const MenuPath& line, const MenuPath& program, const std::string& code)
{
    MenuPath path = MenuPath::withCopy(line);
    path.allowGet = 0;
    path.allowPost = 1;
    path.allowPatch = 1;
    path.allowDelete = 0;
    path.pathType = "ONLY_FORM";
    path.entityDefinition = changedCopy(path.entityDefinition, [](EntityDefinition& definition) {
        definition.allowGet = 0;
        definition.allowPost = 1;
        definition.allowPatch = 1;
        definition.allowDelete = 0;
        definition.pathType = "ONLY_FORM";
    });
    path.pathUrl = std::string(kLineUrl) + "(sysProgramHeaderId={{sysProgramHeaderId}})";
    path.pathCode = code + "_Parameters";
    path.parentPathUrl = program.pathUrl;
    path.parentPathCode = program.pathCode;
    return path;
}

class ProgramPass {
public:
    ProgramPass(const DescriptionSource& source, DbConnection& database, const QorvaneApplication& application)
        : _source(source), _database(database), _application(application)
    {}

    Result<ProgramPathsOutcome> run()
    {
        auto header = firstStoredPath(_database, "SELECT * FROM menu_path WHERE path_url = 'SysProgramHeaderV' ORDER BY id");
        if (!header)
            return Error{header.error()};
        auto line = firstStoredPath(_database,
                                    "SELECT * FROM menu_path WHERE path_url LIKE 'SysProgramLineSubmissionV%' ORDER BY id");
        if (!line)
            return Error{line.error()};
        // A missing template path is not an error: the run succeeds with nothing counted, as it
        // does below when there is no program list.
        if (!*header || !*line)
            return _outcome;
        auto programs = backEndList(_source, _database, _application, "/" + std::string(kHeaderUrl));
        if (!programs)
            return Error{programs.error()};
        if (!programs->entries)
            return _outcome;
        for (const Json& program : *programs->entries) {
            if (!program.is_object())
                continue;
            // An error ends the run here; what was stored for earlier programs is not taken back.
            if (auto created = createFor(program, **header, **line); !created)
                return Error{created.error()};
        }
        // The list is kept once all its programs have been read, even if an insert failed, so this
        // stands before the check of the noted failures.
        programs->keep(_source.replies);
        if (auto failed = _failures.outcome(); !failed)
            return Error{failed.error()};
        return _outcome;
    }

private:
    // Code and id are checked before the first insert, so a program lacking either stores nothing.
    Result<> createFor(const Json& program, const MenuPath& header, const MenuPath& line)
    {
        auto code = optionalElementText(program, "programCode");
        if (!code)
            return Error{code.error()};
        if (!*code)
            return Error{"a program has no \"programCode\" text"};
        auto id = programIdText(program);
        if (!id)
            return Error{id.error()};

        const MenuPath request = programPath(header, **code, *id);
        // Only a stored path is counted. After a failed insert the parameter path is still made,
        // as it needs the code and URL but not the stored row.
        if (_failures.keep(insertNewPath(_database, request)))
            ++_outcome.programPaths;
        const MenuPath parameters = parameterPath(line, request, **code);

        auto list = backEndList(_source, _database, _application,
                                "/" + std::string(kLineUrl) + "(sysProgramHeaderId=" + *id + ")");
        if (!list)
            return Error{list.error()};
        // The parameters are all read before their path is stored, so a malformed one leaves no
        // form without its fields; the program path has been through its insert by then.
        std::vector<MenuFormField> fields;
        for (const Json& parameter : list->entries.value_or(Json::array())) {
            if (!parameter.is_object())
                continue;
            auto field = parameterField(parameter);
            if (!field)
                return Error{field.error()};
            fields.push_back(std::move(*field));
        }
        list->keep(_source.replies);

        auto pathId = insertNewPath(_database, parameters);
        // The fields need the id of the stored path, so without it they are dropped. Success is
        // returned because the failure is already noted and the next program can go on.
        if (!_failures.keep(pathId))
            return {};
        ++_outcome.parameterPaths;
        return storeFields(fields, *pathId);
    }

    Result<> storeFields(std::vector<MenuFormField>& fields, std::int64_t pathId)
    {
        // A program without parameters ends here, since an insert with no rows would not be valid
        // SQL.
        if (fields.empty())
            return {};
        // The rows point into the fields, which must not be added to or removed until the insert
        // has run.
        std::vector<const MenuFormField*> rows;
        for (auto& field : fields) {
            field.menuPathId = pathId;
            rows.push_back(&field);
        }
        const RowsInsert insert = menuFormFieldRowsInsert(rows);
        // One statement stores the fields together, so the count rises by all of them or not at
        // all.
        if (_failures.keep(_database.executeChecked(insert.sql, insert.values)))
            _outcome.fields += fields.size();
        return {};
    }

    const DescriptionSource& _source;
    DbConnection& _database;
    const QorvaneApplication& _application;
    ProgramPathsOutcome _outcome;
    FirstFailure _failures;
};

}  // namespace

Result<ProgramPathsOutcome> createProgramPaths(const DescriptionSource& source, DbConnection& database,
                                               const QorvaneApplication& application)
{
    return ProgramPass(source, database, application).run();
}

}  // namespace plexar
