// The administrator jobs that run the generators and importers, through the job services'
// GenerationJobs.
#include <stdexcept>

#include "admin/app_actions_cubit.h"
#include "admin/field_attribute_actions.h"
#include "admin/generation_jobs.h"

namespace plexar {

// Throws when the services hold no generators, so a caller gets a reference it can use without a
// test of its own. The object stays with the services.
GenerationJobs& AppActionsCubit::generationJobs() const
{
    if (!_services.generation)
        throw std::logic_error("the administrator jobs have no generators");
    return *_services.generation;
}

void AppActionsCubit::runGenerationJob(std::string_view title,
                                       const std::function<Result<std::string>(GenerationJobs&)>& job)
{
    // The generators are looked up inside the body, so their absence raises its exception from
    // within runJob and not before it. The body holds job by reference and relies on runJob being
    // done with it on return.
    runJob(title, [&]() -> Result<std::string> {
        auto outcome = job(generationJobs());
        // The wording by failure() happens here, so the jobs handed in return their errors as they
        // are.
        if (!outcome)
            return failure(outcome.error());
        return outcome;
    });
}

void AppActionsCubit::createRestApis(std::string_view applicationCode)
{
    runGenerationJob("Creating REST APIs", [&](GenerationJobs& jobs) {
        return jobs.createRestApis(database(), applicationCode);
    });
}

void AppActionsCubit::startRestDocImport()
{
    runGenerationJob("REST Doc Import", [&](GenerationJobs& jobs) {
        return jobs.importRestDocs(database(), _services);
    });
}

void AppActionsCubit::startRestCreateFile()
{
    // Emptied before the run, so names of an earlier export do not mix with this one. If the
    // creation fails, the list stays empty.
    _fileNamesExported.clear();
    runGenerationJob("Create REST Files", [&](GenerationJobs& jobs) -> Result<std::string> {
        auto written = jobs.createRestFiles(database(), _services);
        // Passed on unworded, because runGenerationJob puts it through failure(); doing so here
        // too would word it twice.
        if (!written)
            return Error{written.error()};
        for (const auto& file : *written)
            _fileNamesExported.push_back(file.string());
        return writtenFilesOutcome("\nREST documents are written to ");
    });
}

void AppActionsCubit::createMenusFromTableFilesFunc()
{
    runGenerationJob("Create Ebs Menus",
                     [&](GenerationJobs& jobs) { return jobs.createMenusFromTableFiles(database(), _services); });
}

void AppActionsCubit::completeAppActionWithForm(std::string_view actionKey)
{
    const FieldAttributeAction* action = findFieldAttributeAction(actionKey);
    if (!action) {
        // An unknown key starts no job. The screen still sees Updating with the key first, then
        // Error without any content.
        publishContentState(AppActionsStateKind::AppActionsUpdating, std::string(actionKey));
        publish(AppActionsState{AppActionsStateKind::AppActionsError, nullptr,
                                "\nFailed to complete " + std::string(actionKey)});
        return;
    }
    runGenerationJob(actionKey, [&](GenerationJobs& jobs) {
        return jobs.runFieldAttributeAction(database(), *action);
    });
}

// The Oracle EBS entry calls this without a code, an application's own entry with its code; the
// value reaches the generator unchanged.
void AppActionsCubit::createMenuPathsWithParentPathForAll(const std::optional<std::string>& applicationCode)
{
    _fileNamesExported.clear();
    runGenerationJob("Menu Path for Oracle EBS", [&](GenerationJobs& jobs) {
        return jobs.createMenuPathsWithParentPath(database(), applicationCode);
    });
}

}  // namespace plexar
