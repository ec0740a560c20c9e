#pragma once
// The table repository of each configuration record, configured from the registry.
// Most add nothing to the table repository; the navigation group repository reads
// its rows by its own stricter rule.

#include "definition/action_assignment.h"
#include "definition/action_header.h"
#include "definition/app_default.h"
#include "definition/app_instance.h"
#include "definition/list_of_value.h"
#include "definition/menu_form_field.h"
#include "definition/menu_form_field_v.h"
#include "definition/module.h"
#include "definition/module_group.h"
#include "definition/module_group_assignment.h"
#include "definition/navigation_group.h"
#include "definition/qorvane_application.h"
#include "definition/table_repository.h"

namespace plexar {

template <class T>
class RecordRepository : public TableRepository<T> {
public:
    RecordRepository(DbConnection& database, SecretStore& secrets) : TableRepository<T>(database, secrets)
    {
        this->initEntity(T::kClassName);
    }
};

using ActionAssignmentRepository = RecordRepository<ActionAssignment>;
using ActionHeaderRepository = RecordRepository<ActionHeader>;
using AppDefaultRepository = RecordRepository<AppDefault>;
using AppInstanceRepository = RecordRepository<AppInstance>;  // records come back with their secrets
using ListOfValueRepository = RecordRepository<ListOfValue>;
using MenuFormFieldRepository = RecordRepository<MenuFormField>;
using MenuFormFieldVRepository = RecordRepository<MenuFormFieldV>;
using ModuleRepository = RecordRepository<Module>;
using ModuleGroupRepository = RecordRepository<ModuleGroup>;
using ModuleGroupAssignmentRepository = RecordRepository<ModuleGroupAssignment>;
using QorvaneApplicationRepository = RecordRepository<QorvaneApplication>;

class NavigationGroupRepository final : public RecordRepository<NavigationGroup> {
public:
    using RecordRepository::RecordRepository;

    // A row that breaks the rule fails the read.
    Result<NavigationGroup> recordOf(const Json& row) const override
    {
        return NavigationGroup::fromRepositoryRow(row);
    }
};

}  // namespace plexar
