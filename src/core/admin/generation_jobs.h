#pragma once
// What the administrator jobs ask of the generators and importers: the whole run of each
// such job, giving the text the job reports when done, or what failed. The generation
// layer implements it (generation/generation_job_service.h) on the parts of the session
// it is made for; whoever builds the job services hands it in. Used from the core worker
// only.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/result.h"

namespace plexar {

struct AdminJobServices;
class DbConnection;
struct FieldAttributeAction;

class GenerationJobs {
public:
    virtual ~GenerationJobs() = default;

    // Generates the menu paths and form fields of the stored application with this code
    // from the database description its back-end publishes.
    virtual Result<std::string> createRestApis(DbConnection& database, std::string_view applicationCode) = 0;
    // The Swagger import from the "VismaApiBaseUrl" setting, over the services' transport.
    virtual Result<std::string> importRestDocs(DbConnection& database, const AdminJobServices& services) = 0;
    // Writes the REST documents into the "RestDocFolder" setting; the files written, in order.
    virtual Result<std::vector<std::filesystem::path>> createRestFiles(DbConnection& database,
                                                                       const AdminJobServices& services) = 0;
    // The table-file import's table and key passes over the "EbsTableFolder" and "EbsKeyFolder" settings.
    virtual Result<std::string> createMenusFromTableFiles(DbConnection& database, const AdminJobServices& services) = 0;
    // Runs the field-attribute action with the texts last entered for its parameters.
    virtual Result<std::string> runFieldAttributeAction(DbConnection& database, const FieldAttributeAction& action) = 0;
    // Links the top-level paths of the application with this code that share a key field;
    // those of Oracle EBS without a code, or when the application or its type is not known.
    virtual Result<std::string> createMenuPathsWithParentPath(DbConnection& database,
                                                              const std::optional<std::string>& applicationCode) = 0;
};

}  // namespace plexar
