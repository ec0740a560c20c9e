#pragma once
// Puts the lists of values of one form document under the bare field names of the cache,
// where its field controls look them up. It runs without a back-end instance, so it
// sends nothing: it copies lists already kept under the document's entity path, and the
// fixed lists. The form engine's own lookup later fills what is still missing.
#include <memory>
#include <string>

#include "backend/lov/lov_preload_queue.h"
#include "form/form_header.h"

namespace plexar {

class InitLovValues {
public:
    // The document whose lists are wanted; nothing is preloaded without one.
    std::shared_ptr<FormHeader> formHeader;

    // Queues the preload and returns at once. The fields are the definition's form fields
    // when it has any, else the member names of the document's data (and of the rows of
    // its line lists). A field is preloaded when its name, trimmed, names a
    // list_of_value record, it has no select path code and its bare entry holds no
    // non-empty list.
    void set(LovPreloadQueue& queue) const;

private:
    // One job per form field of the definition.
    static void _getAndSetLovValuesWithEntityDefinition(const FormHeader& document, LovPreloadQueue& queue);
    // The preload of one name of the document's data.
    static void _checkElements(const std::shared_ptr<EntityDefinition>& definition, const std::string& name);
};

}  // namespace plexar
