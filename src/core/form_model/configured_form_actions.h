#pragma once
// The actions configured for an entity in the local configuration: the action headers
// assigned to the entity's menu path code, in the order of their assignments. They
// replace the actions the record was loaded with; without any, the record keeps its own.
// Reads the local database: call it on the core worker.
#include "form/form_header.h"
#include "util/result.h"

namespace plexar {

class LocalDataRepository;

class ConfiguredFormActions final {
public:
    ConfiguredFormActions() = delete;

    // Fails, leaving the record as it was, when the configuration cannot be read.
    static Result<> updateFormActions(const LocalDataRepository& localTables, FormHeader& formHeader);
};

}  // namespace plexar
