/*
 * Builds the instances in two stages: the instance table is read first, as nothing can be linked
 * without it, then the application and REST type tables are read and matching records are copied
 * into the instances. The two links are independent, so a failed read of one table is logged and
 * the other is still attached. The copies are the instances' own and do not point into the lists
 * read here.
 */
#include "session/existing_records.h"

#include "definition/local_data_repository.h"
#include "util/log.h"
#include "util/text_basics.h"

namespace plexar {

Result<std::vector<AppInstance>> ExistingRecords::findExistingAppInstanceRecords(const LocalDataRepository& local,
                                                                                const Log& log)
{
    auto instances = local.getAllRecordsAsObjects<AppInstance>();
    if (!instances)
        return instances;
    if (const auto applications = local.getAllRecordsAsObjects<QorvaneApplication>())
        attachApplications(*instances, *applications);
    else
        log.write("The instances are read without their applications: " + applications.error());
    if (const auto restTypes = local.getAllRecordsAsObjects<RestType>())
        attachRestTypes(*instances, *restTypes);
    else
        log.write("The instances are read without their REST types: " + restTypes.error());
    return instances;
}

void ExistingRecords::attachApplications(std::vector<AppInstance>& instances,
                                         const std::vector<QorvaneApplication>& applications)
{
    for (auto& instance : instances) {
        if (!instance.applicationCode)
            continue;
        const std::string code = toLowerText(*instance.applicationCode);
        // The loop runs on after a match, so with codes "ERP" and "erp" in the list the later
        // record overwrites the earlier.
        for (const auto& application : applications)
            if (application.code && toLowerText(*application.code) == code)
                instance.application = application;
    }
}

void ExistingRecords::attachRestTypes(std::vector<AppInstance>& instances, const std::vector<RestType>& restTypes)
{
    // The instance's code is compared as it stands with the lower-cased code of the
    // REST type: an instance code in capitals finds none.
    for (auto& instance : instances) {
        if (!instance.restTypeCode)
            continue;
        // A REST type code "Soap" is lowered to "soap": it matches the instance code "soap" but
        // not "Soap".
        for (const auto& restType : restTypes)
            if (restType.restTypeCode && toLowerText(*restType.restTypeCode) == *instance.restTypeCode)
                instance.restType = restType;
    }
}

}  // namespace plexar
