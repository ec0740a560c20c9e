/*
 * Works out the text a menu path is listed with, and runs menu path queries so that failure comes
 * back as an error.
 */
#include "dashboard/menu_entry.h"

#include "definition/local_data_repository.h"
#include "definition/table_repository.h"
#include "util/identifier_labels.h"
#include "util/text_basics.h"

namespace plexar {

std::string menuEntryLabel(const MenuPath& menuPath)
{
    const std::string label = menuPath.label.value_or("");
    // Trimming serves the comparison only; any other label is returned with its spaces intact.
    if (trimText(label) != "List of Values")
        return label;
    return "LOV : " + getCapitalWords(menuPath.pathUrl).value_or("");
}

Result<std::vector<MenuPath>> menuPathsFromSql(const LocalDataRepository& data, std::string_view sql, const std::vector<Json>& args)
{
    auto read =
        resultOf([&] { return data.repository<MenuPath>().getRecordsAsObjectsFromSQL(sql, args); });
    if (!read)
        return Error{read.error()};
    return std::move(*read);
}

}  // namespace plexar
