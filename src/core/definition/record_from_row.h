#pragma once
// How a stored row becomes a record. Instance records also get their secrets back
// from the secret store the row's repository works with.
#include "definition/app_instance.h"
#include "definition/instance_secret_rows.h"
#include "platform/secret_store.h"
#include "util/json.h"

namespace plexar {

template <class T>
T recordFromRow(const Json& row, SecretStore&)
{
    return T::fromMap(row);
}

template <>
inline AppInstance recordFromRow<AppInstance>(const Json& row, SecretStore& secrets)
{
    return AppInstance::fromMap(row).withSecretsFrom(secrets);
}

}  // namespace plexar
