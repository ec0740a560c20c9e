#include "admin/tuple_files_export.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "admin/configuration_file_text.h"
#include "admin/records_file_export.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar::TupleFilesExport {
namespace {

struct Kind {
    std::string_view member;
    std::string_view table;
    std::string_view nameInfix;
    std::size_t tuplesPerFile;
};

constexpr Kind kKinds[] = {{"MenuPath", "menu_path", "_", kMenuPathsPerFile},
                           {"MenuFormField", "menu_form_field", "_mff_", kFormFieldsPerFile}};

// An application's tuples, in row order.
using Group = std::pair<std::string, std::vector<std::string>>;

std::string applicationCode(const Json& row)
{
    const auto found = row.find("application_code");
    return found == row.end() || !StringExtension::isNotNull(*found) ? std::string() : textForm(*found);
}

// The code becomes part of a file name in the export folder: it may not lead out of it,
// name another folder or change the extension.
Result<> checkFileNamePart(const std::string& code)
{
    const bool safe = std::ranges::none_of(code, [](unsigned char c) {
        return c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':' || c == '.';
    });
    if (safe)
        return {};
    return Error{"the application code \"" + code + "\" cannot be part of a file name"};
}

Result<std::vector<Group>> groupedTuples(const Kind& kind, const Json& rows)
{
    std::vector<Group> groups;
    for (const Json& row : rows) {
        std::string code = applicationCode(row);
        if (equalsIgnoringCase(code, "local"))
            continue;
        auto group = std::ranges::find(groups, code, &Group::first);
        if (group == groups.end()) {
            if (auto checked = checkFileNamePart(code); !checked)
                return Error{checked.error()};
            groups.emplace_back(std::move(code), std::vector<std::string>{});
            group = std::prev(groups.end());
        }
        group->second.push_back(configurationTuple(kind.member, row));
    }
    return groups;
}

void appendFiles(const Kind& kind, std::vector<Group>& groups, std::vector<TupleFile>& files)
{
    for (auto& [code, tuples] : groups) {
        for (std::size_t first = 0, n = 1; first < tuples.size(); first += kind.tuplesPerFile, ++n) {
            const auto end = tuples.begin() + static_cast<std::ptrdiff_t>(std::min(first + kind.tuplesPerFile, tuples.size()));
            Json list = Json::array();
            for (auto tuple = tuples.begin() + static_cast<std::ptrdiff_t>(first); tuple != end; ++tuple)
                list.push_back(std::move(*tuple));
            files.push_back({"plexar_" + code + std::string(kind.nameInfix) + std::to_string(n),
                             Json{{std::string(kind.member), std::move(list)}}});
        }
    }
}

}  // namespace

Result<std::vector<TupleFile>> tupleFiles(DbConnection& db)
{
    std::vector<TupleFile> files;
    for (const Kind& kind : kKinds) {
        auto rows = RecordsFileExport::tableRows(db, kind.table);
        if (!rows)
            return Error{rows.error()};
        auto groups = groupedTuples(kind, *rows);
        if (!groups)
            return Error{groups.error()};
        appendFiles(kind, *groups, files);
    }
    return files;
}

}  // namespace plexar::TupleFilesExport
