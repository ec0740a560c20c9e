#pragma once
// The table repository of each configuration record, configured from the registry.
// Most add nothing to the table repository; the navigation group repository reads
// its rows by its own stricter rule. `RecordRepositoryOf<T>` names the one a record's
// reads and saves go through.

#include "definition/app_instance.h"
#include "definition/menu_form_field.h"
#include "definition/navigation_group.h"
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

using AppInstanceRepository = RecordRepository<AppInstance>;  // records come back with their secrets
using MenuFormFieldRepository = RecordRepository<MenuFormField>;

class NavigationGroupRepository final : public RecordRepository<NavigationGroup> {
public:
    using RecordRepository::RecordRepository;

    // A row that breaks the rule fails the read.
    Result<NavigationGroup> recordOf(const Json& row) const override
    {
        return NavigationGroup::fromRepositoryRow(row);
    }
};

template <class T>
struct RecordRepositoryFor {
    using type = RecordRepository<T>;
};
template <>
struct RecordRepositoryFor<NavigationGroup> {
    using type = NavigationGroupRepository;
};
template <class T>
using RecordRepositoryOf = typename RecordRepositoryFor<T>::type;

}  // namespace plexar
