#pragma once
// The administrator jobs of the generators and importers of this folder: the menu
// generator, the Swagger and table-file importers, the REST document writer and the bulk
// field-attribute edits. Keeps only the parts of the session its jobs read; every call
// works on the database and services it is given.
#include "admin/generation_jobs.h"
#include "generation/database_description.h"

namespace plexar {

class ActionParameters;
class DefinitionCaches;
class RandomSource;

// What the jobs read: where the menu generator reads descriptions (and the Swagger import
// keeps the replies it read), the definitions and random source the generator works with,
// and the texts last entered for the field-attribute actions' parameters. They outlive the
// service.
struct GenerationJobParts {
    DescriptionSource descriptions;
    DefinitionCaches& definitions;
    RandomSource& random;
    ActionParameters& actionParameters;
};

class GenerationJobService final : public GenerationJobs {
public:
    explicit GenerationJobService(GenerationJobParts parts) : _parts(std::move(parts)) {}

    Result<std::string> createRestApis(DbConnection& database, std::string_view applicationCode) override;
    Result<std::string> importRestDocs(DbConnection& database, const AdminJobServices& services) override;
    Result<std::vector<std::filesystem::path>> createRestFiles(DbConnection& database,
                                                               const AdminJobServices& services) override;
    Result<std::string> createMenusFromTableFiles(DbConnection& database, const AdminJobServices& services) override;
    Result<std::string> runFieldAttributeAction(DbConnection& database, const FieldAttributeAction& action) override;
    Result<std::string> createMenuPathsWithParentPath(DbConnection& database,
                                                      const std::optional<std::string>& applicationCode) override;

private:
    GenerationJobParts _parts;
};

}  // namespace plexar
