#pragma once
// How a stored row becomes a record. Instance records also get their secrets back
// from the secret store the row's repository works with.
#include <optional>
#include <vector>

#include "definition/app_instance.h"
#include "definition/instance_secret_rows.h"
#include "services/secret_store.h"
#include "util/json.h"
#include "util/result.h"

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

// The record a row reads as (T::fromMap), or why it reads as none: the record readers
// throw on a value of the wrong kind, and the code that reads stored rows takes a Result.
template <class T>
Result<T> parsedRecord(const Json& row)
{
    return resultOf([&] { return T::fromMap(row); });
}

// The records of a list of rows, in order; a row that reads as none fails them all.
template <class T>
Result<std::vector<T>> parsedRecords(const Json& rows)
{
    std::vector<T> records;
    for (const Json& row : rows) {
        auto record = parsedRecord<T>(row);
        if (!record)
            return Error{record.error()};
        records.push_back(std::move(*record));
    }
    return records;
}

// The record of the first of the rows; none when there are none.
template <class T>
Result<std::optional<T>> parsedFirstRecord(const Json& rows)
{
    if (rows.empty())
        return std::optional<T>();
    auto record = parsedRecord<T>(rows.at(0));
    if (!record)
        return Error{record.error()};
    return std::optional<T>(std::move(*record));
}

}  // namespace plexar
