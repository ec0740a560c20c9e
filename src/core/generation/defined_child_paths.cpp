#include "generation/defined_child_paths.h"

#include <optional>
#include <string_view>

#include "definition/entity_definition.h"
#include "definition/menu_form_field.h"
#include "definition/record_from_row.h"
#include "store/db_connection.h"
#include "util/common_utils.h"

namespace plexar {
namespace {

struct DefinedChildren {
    std::string_view parent;
    std::vector<std::string_view> children;
};

const std::vector<DefinedChildren>& definedChildren()
{
    static const std::vector<DefinedChildren> table = {
        {"InvTransactionEv", {"GlJournalLineV?q=referenceEntityName=inv_transaction&referenceKeyValue={{invTransactionId}}"}},
        {"InvItemMaster", {"InvItemEv?q=invItemMasterId={{invItemMasterId}}"}},
        {"InvItemMasterEv", {"InvItemEv?q=invItemMasterId={{invItemMasterId}}"}},
        {"SdDeliveryLineEv",
         {"InvSerialTransactionDocEv(sdDeliveryLineId={{sdDeliveryLineId}})",
          "InvLotTransactionDocEv(sdDeliveryLineId={{sdDeliveryLineId}})"}},
        {"InvOnhandTotalV",
         {"InvOnhandV", "InvLotOnhandV?q=invItemMasterId={{invItemMasterId}}&vvInvOrgCode={{invOrgCode}}",
          "InvSerialNumberV?q=invItemMasterId={{invItemMasterId}}&currentInvOrgCode={{invOrgCode}}"}},
        {"FaAssetCategoryAccEv", {"GlAcProfileHeader?q=glAcProfileHeaderId={{glAcProfileHeaderId}}"}},
    };
    return table;
}

// The entity a child path text names: the text before its query, else before its key conditions.
std::string_view childCode(std::string_view childPath)
{
    const auto query = childPath.find('?');
    if (query != std::string_view::npos)
        return childPath.substr(0, query);
    return childPath.substr(0, childPath.find('('));
}

const MenuPath* lastWithUrl(const std::vector<MenuPath>& paths, std::size_t count, std::string_view url)
{
    for (std::size_t i = count; i-- > 0;) {
        if (paths[i].pathUrl == url)
            return &paths[i];
    }
    return nullptr;
}

class DefinedChildPass {
public:
    DefinedChildPass(DbConnection& database, const std::string& applicationCode)
        : _database(database), _applicationCode(applicationCode)
    {}

    Result<std::vector<MenuPath>> run(std::vector<MenuPath> paths)
    {
        if (auto loaded = loadStoredFields(); !loaded)
            return Error{loaded.error()};
        const std::size_t given = paths.size();
        for (const DefinedChildren& entry : definedChildren()) {
            const MenuPath* parent = lastWithUrl(paths, given, entry.parent);
            if (!parent)
                continue;
            const MenuPath parentPath = *parent;  // the list may grow below
            for (std::string_view child : entry.children) {
                auto path = childPath(paths, given, parentPath, child);
                if (!path)
                    return Error{path.error()};
                if (*path)
                    paths.push_back(std::move(**path));
            }
        }
        return paths;
    }

private:
    Result<> loadStoredFields()
    {
        auto rows = _database.findBySQL(
            "SELECT f.* FROM menu_form_field f JOIN menu_path p ON f.menu_path_id = p.id WHERE p.application_code = ? "
            "ORDER BY f.id",
            {Json(_applicationCode)});
        if (!rows)
            return Error{rows.error()};
        _storedFields = std::move(*rows);
        return {};
    }

    Result<std::optional<MenuPath>> storedPath(std::string_view url)
    {
        auto rows = _database.findBySQL(
            "SELECT * FROM menu_path WHERE application_code = ? AND path_url = ? ORDER BY id LIMIT 1",
            {Json(_applicationCode), Json(std::string(url))});
        if (!rows)
            return Error{rows.error()};
        return parsedFirstRecord<MenuPath>(*rows);
    }

    Result<std::optional<MenuPath>> childPath(const std::vector<MenuPath>& paths, std::size_t given,
                                              const MenuPath& parent, std::string_view childText)
    {
        const std::string_view code = childCode(childText);
        std::optional<MenuPath> source;
        if (const MenuPath* generated = lastWithUrl(paths, given, code)) {
            source = *generated;
        } else {
            auto stored = storedPath(code);
            if (!stored)
                return Error{stored.error()};
            source = std::move(*stored);
        }
        if (!source)
            return std::optional<MenuPath>();

        MenuPath path = MenuPath::withCopy(*source);
        path.pathUrl = std::string(childText);
        path.pathCode = parent.pathCode.value_or("") + "_" + std::string(code);
        path.parentPathUrl = parent.pathUrl;
        path.parentPathCode = parent.pathCode;
        // The copy shares the source's definition: the child gets its own.
        auto definition = std::make_shared<EntityDefinition>(*path.entityDefinition);
        definition->entityPath = path.pathUrl;
        definition->entityPathCode = path.pathCode;
        if (source->id) {
            auto fields = storedFieldsOf(*source->id);
            if (!fields)
                return Error{fields.error()};
            path.menuFormFields = std::move(*fields);
        }
        if (path.menuFormFields.empty())
            path.menuFormFields = source->menuFormFields;
        else
            definition->formFields = std::make_shared<std::vector<MenuFormField>>(path.menuFormFields);
        path.entityDefinition = std::move(definition);
        return std::optional<MenuPath>(std::move(path));
    }

    Result<std::vector<MenuFormField>> storedFieldsOf(std::int64_t pathId) const
    {
        Json rows = Json::array();
        for (const Json& row : _storedFields)
            if (CommonUtils::getInt(row.value("menu_path_id", Json())) == pathId)
                rows.push_back(row);
        auto fields = parsedRecords<MenuFormField>(rows);
        if (!fields)
            return Error{fields.error()};
        for (MenuFormField& field : *fields)
            field = MenuFormField::withCopy(field);
        return fields;
    }

    DbConnection& _database;
    const std::string& _applicationCode;
    Json _storedFields = Json::array();
};

}  // namespace

Result<std::vector<MenuPath>> withDefinedChildPaths(DbConnection& database, std::vector<MenuPath> paths,
                                                    const std::string& applicationCode)
{
    return DefinedChildPass(database, applicationCode).run(std::move(paths));
}

}  // namespace plexar
