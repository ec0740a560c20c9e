#pragma once
// How a stored row becomes a record. Instance records also get their secrets back
// from the secret store.
#include "definition/app_instance.h"
#include "definition/instance_secret_rows.h"
#include "util/json.h"

namespace plexar {

template <class T>
T recordFromRow(const Json& row)
{
    return T::fromMap(row);
}

template <>
inline AppInstance recordFromRow<AppInstance>(const Json& row)
{
    return AppInstance::fromMap(row).withSecretsFrom(instanceSecretStore());
}

}  // namespace plexar
