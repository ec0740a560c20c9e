/*
 * Turns a form document into queued jobs that fill the cache of value lists by bare field name.
 * Names come either from the definition's form fields or from the document's data, never from
 * both. Whether a name needs a list is decided when its job runs, not when it is posted, so a job
 * sees what earlier ones stored. A failed lookup is logged and does not stop the other jobs.
 */
#include "form/init_lov_values.h"

#include <algorithm>
#include <optional>

#include "backend/lov/lov_cache.h"
#include "backend/lov/lov_cloud.h"
#include "state/global_states.h"
#include "util/log.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

// Answers false while the session's field names are not loaded, so a job that runs that early
// preloads nothing.
bool namesLovRecord(const std::string& name)
{
    const auto& names = currentSession().caches.lovFieldNames;
    return names && std::find(names->begin(), names->end(), name) != names->end();
}

// Looks the field up without an instance and keeps the result under its bare name, unless
// another lookup filled that entry meanwhile.
void preloadField(const std::shared_ptr<EntityDefinition>& definition, const std::string& name,
                  const LovFindOptions& options)
{
    LovCloud cloud;
    cloud.entityDefinition = definition;
    auto found = cloud.findLOVValue(name, options);
    if (!found) {
        qorLog("InitLovValues: no list for " + name + ": " + found.error());
        return;
    }
    // Tested again because the entry may have been filled since the caller's check, while the
    // lookup ran; storing regardless would overwrite that list.
    if (LovCache::isMissingOrNone(name))
        LovCache::store(name, *found);
}

}  // namespace

void InitLovValues::set(LovPreloadQueue& queue) const
{
    if (!formHeader)
        return;
    const auto& definition = formHeader->entityDefinition;
    if (definition && definition->formFields && !definition->formFields->empty()) {
        _getAndSetLovValuesWithEntityDefinition(*formHeader, queue);
        return;
    }
    const auto& data = formHeader->formData;
    if (!data || !data->is_object())
        return;
    // The definition may be null from here on, and _checkElements allows for it. Jobs hold copies
    // of the names and rows and share ownership of the definition, so they do not depend on the
    // document staying alive.
    for (const auto& [member, value] : data->items()) {
        if (!value.is_array()) {
            queue.post([definition, name = member] { _checkElements(definition, name); });
            continue;
        }
        // One job covers the whole list. A name repeated in later rows stops at the isFilled check
        // once an earlier row has filled its entry.
        queue.post([definition, rows = value] {
            for (const Json& row : rows)
                if (row.is_object())
                    for (const auto& [name, ignored] : row.items())
                        _checkElements(definition, name);
        });
    }
}

void InitLovValues::_getAndSetLovValuesWithEntityDefinition(const FormHeader& document, LovPreloadQueue& queue)
{
    const auto& definition = document.entityDefinition;
    for (const MenuFormField& field : *definition->formFields) {
        if (field.selectPathCode)
            continue;
        // The name is trimmed before it is captured, so the record check, the lookup and the cache
        // entry all use the same text.
        queue.post([definition, name = std::string(trimText(field.name))] {
            if (!namesLovRecord(name) || LovCache::isFilled(name))
                return;
            preloadField(definition, name,
                         {.entityPath = definition->entityPath, .lovEntityType = definition->entityType});
        });
    }
}

void InitLovValues::_checkElements(const std::shared_ptr<EntityDefinition>& definition, const std::string& name)
{
    const std::string trimmed(trimText(name));
    if (!namesLovRecord(trimmed) || LovCache::isFilled(trimmed))
        return;
    // The entity type is left out of the options here, unlike in the jobs made from form fields;
    // without a definition the path is empty too.
    preloadField(definition, trimmed,
                 {.entityPath = definition ? definition->entityPath : std::nullopt});
}

}  // namespace plexar
