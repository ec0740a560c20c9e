#pragma once
// Loads the data of one child tab of an open form: the child collection (lines,
// details, attachments, ...) or the linked record that the form's record points to.
// It finds the child's entity definition among the local menu paths, works out where
// the child data lives (a back-end URL, a path under the parent record, or a local
// table), fetches it and returns it in one shape: a map whose "items" holds the rows.
//
// The load corrects the shared objects it was given as it goes (the child definition's
// instance code, element names and path; the child document's definition, path and
// view mode). One RestCloud serves one load; nothing is cached.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/backend_parts.h"
#include "definition/app_instance.h"
#include "definition/entity_definition.h"
#include "definition/local_data_repository.h"
#include "form/form_header.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class Session;

// What a load reads with: the back-end's parts (the logins whose instances and headers it
// uses, the settings of the entity URLs, the REST clients that send its reads, the log that
// takes what a read could not use) and the local tables of the menu paths and local links.
// They outlive the load.
struct RestCloudParts {
    BackendParts backend;
    LocalDataRepository localTables;

    // The session's.
    static RestCloudParts of(Session& session);
};

// A form document as the loader reads it: the document and the two paths of its
// record that the form engine keeps beside it.
struct RestCloudDocument {
    FormHeader& header;
    std::optional<std::string> entityPath{};
    std::optional<std::string> fullEntityPath{};
};

class RestCloud {
public:
    // The rows a child collection is asked for at most.
    static constexpr std::string_view kChildPageSize = "1000";

    // `childLinkPath` names the child: the path_url or path_code of its menu path.
    // Without an instance, the load takes the loaded instance of the form's application.
    RestCloud(RestCloudParts parts, RestCloudDocument& formHeader, RestCloudDocument* childFormHeader,
              std::string childLinkPath, std::optional<AppInstance> appInstance = std::nullopt);

    // The whole load: the child's rows under "items", the blank form of a form-only or
    // new child, or an empty map when the back-end gave nothing. Fails when the local
    // database or the back-end cannot be read (no login, a failed exchange).
    Result<Json> getAndSetCloudEntityDataAsMap();

    // The query of a local link "<table>[?q=<column>=<value>;...]": every column of the
    // table, limited to the rows meeting every condition. Values are bound; the table
    // and columns must exist in the live schema.
    struct LocalQuery {
        std::string sql;
        std::vector<Json> args;
    };
    static Result<LocalQuery> getSqlFromLink(const LocalDataRepository& local, std::string_view link);

    const std::optional<AppInstance>& appInstance() const { return _appInstance; }

private:
    const EntityDefinition* parentDefinition() const { return _formHeader.header.entityDefinition.get(); }
    std::optional<EntityType> parentType() const;
    bool hasChildFields() const;

    void _findAppInstance();
    // The lines' definition: a copy the child document then holds, filled in by the read.
    Result<std::shared_ptr<EntityDefinition>> _getFormLineEntity();
    std::optional<std::string> _getPathLinkForChildData(const EntityDefinition* child) const;
    Result<Json> _getReturnDataForNewForm() const;

    // The child data, read the way the parent's back-end system serves it
    // (BackendSystem::readChildData).
    Result<Json> _getFormData(const std::optional<std::string>& path, const EntityDefinition* child);
    class ChildReads;
    Result<Json> _getReplyAt(std::optional<std::string> path);
    Result<Json> _getFormDataAtEntityUrl(std::optional<std::string> path, const EntityDefinition* child);
    Result<Json> _getFormDataUnderParentRecord(std::optional<std::string> path, const std::optional<AppInstance>& instance,
                                       const EntityDefinition* child);
    Result<Json> _getFormDataByUrl(const std::optional<std::string>& path, EntityType login) const;
    Result<Json> _getFormDataForLocal(const std::optional<std::string>& path);
    Json _createBlankFormForLocalEntity(std::string_view path) const;

    void _updateNotCopiedFields(const EntityDefinition& child, Json& answer) const;
    void _updateEntityDefinition(EntityDefinition* child, Json& answer) const;
    void _updateChildFormEntityPath(const Json& answer);

    RestCloudParts _parts;
    RestCloudDocument& _formHeader;
    RestCloudDocument* _childFormHeader;
    std::string _childLinkPath;
    std::optional<AppInstance> _appInstance;
};

}  // namespace plexar
