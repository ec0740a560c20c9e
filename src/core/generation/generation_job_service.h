#pragma once
// The administrator jobs of the generators and importers of this folder: the menu
// generator, the Swagger and table-file importers, the REST document writer and the bulk
// field-attribute edits. Holds nothing; every call works on what it is given.
#include "admin/generation_jobs.h"

namespace plexar {

class ReplyCaches;

class GenerationJobService final : public GenerationJobs {
public:
    Result<std::string> createRestApis(Session& session, DbConnection& database,
                                       std::string_view applicationCode) override;
    Result<std::string> importRestDocs(ReplyCaches& caches, DbConnection& database,
                                       const AdminJobServices& services) override;
    Result<std::vector<std::filesystem::path>> createRestFiles(DbConnection& database,
                                                               const AdminJobServices& services) override;
    Result<std::string> createMenusFromTableFiles(DbConnection& database, const AdminJobServices& services) override;
    Result<std::string> runFieldAttributeAction(Session& session, DbConnection& database,
                                                const FieldAttributeAction& action) override;
    Result<std::string> createMenuPathsWithParentPath(DbConnection& database,
                                                      const std::optional<std::string>& applicationCode) override;
};

}  // namespace plexar
