#pragma once
// Lists of values of form fields and search criteria: a map from code to display text.
// A list comes from the fixed lists of the program (StaticLovValues), from the back-end
// collection that a record of the local table list_of_value names, or from the cache
// (backend/lov/lov_cache.h), which keeps every list for the life of the process:
// - a fetch for an instance is kept under "<instance code>-<entity path>-<field>", one
//   without an instance code under "<entity path>-<field>";
// - a fixed list is kept under the bare field name, where form fields look lists up.
// Back-end lists are fetched 200 rows at a time, ordered by the code member on the
// Oracle kinds; Salesforce and QuickBooks lists are a query of the list's entity. Where the
// service pages its answer with "@odata.nextLink" (Business Central), the list follows the
// links on the instance's own host, at most kMostListPages pages, up to the 200 rows; a
// list longer than that is cut to them and ends with a note that says so (LovValues).
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "backend/backend_parts.h"
#include "backend/lov/lov_cache.h"
#include "backend/rest_service.h"
#include "definition/app_instance.h"
#include "definition/entity_definition.h"
#include "definition/menu_path.h"
#include "util/enums.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class Session;
class ValueListCache;

// What reads lists of values: the lists kept, and the back-end's parts (the settings that
// complete a list's URL, the REST clients that fetch it, the log of a field without a list
// record). They outlive the reading.
struct ValueListReads {
    ValueListCache& lists;
    BackendParts backend;

    // The session's; its services must be installed.
    static ValueListReads of(Session& session);
};

// The most pages of one list of values that are read.
inline constexpr std::size_t kMostListPages = 50;

// The named choices of LovCloud::findLOVValue.
struct LovFindOptions {
    std::optional<std::string> entityPath{};   // of the form or menu path asking
    std::optional<std::string> fieldLabel{};   // label members joined by "|"; the field name when empty
    std::optional<EntityType> lovEntityType{};  // any type allows a back-end fetch
};

// The named choices of LovCloud::_getLovValueForOthers.
struct LovFetchOptions {
    std::optional<std::string> dbFieldName{};
    std::optional<std::string> entityPathOfLov{};
    bool searchFromPathCode = false;
};

class LovCloud {
public:
    explicit LovCloud(ValueListReads reads) : _reads(std::move(reads)) {}

    // Whose lists: without an instance nothing is fetched from a back-end.
    std::optional<AppInstance> appInstance;
    // The form or menu path asking; its module and entity type steer the URL and the
    // reading of the answer.
    std::shared_ptr<const EntityDefinition> entityDefinition;
    // Only its presence matters: a SAP cloud list without one leaves out the module.
    std::shared_ptr<const MenuPath> menuPath;

    // The list of a form field, from the first source that has one: the cache under the
    // instance key or path key of `entityPath`; the fixed lists, returned keyed by field
    // name and each kept under its bare name (an empty map, and nothing asked, when the
    // field's fixed list does not apply to the path); a back-end fetch when a
    // `lovEntityType` is given and there is an instance; else none. Fails only on a reply
    // that is not JSON or a failed exchange.
    Result<LovValues> findLOVValue(const std::string& formFieldName, const LovFindOptions& options = {});

    // The list of a field whose values come from the menu path named by a path code.
    Result<LovValues> getLovValueFromPathCode(const std::optional<std::string>& dbFieldName,
                                              const std::optional<std::string>& entityPathOfLov,
                                              const std::string& fieldLabel, const std::string& formFieldName,
                                              const std::optional<std::string>& instanceCode);

    // The cache, else a fetch of the list's collection. The list_of_value record of the
    // field (unless `searchFromPathCode`) gives the collection and code member; the
    // field name stands in for either when absent. What a fetch gives (also none: no URL,
    // no answer, a status other than 200, an HTML reply) is kept under the key of
    // `instanceCode` when given, else the path key. A reply that is not JSON, or an
    // exchange that failed, fails the call and keeps nothing.
    Result<LovValues> _getLovValueForOthers(const std::string& formFieldName, const std::string& fieldLabel,
                                            const std::optional<std::string>& instanceCode,
                                            LovFetchOptions options = {});

    // The list of a decoded answer, its rows read by the definition's entity type when
    // there is a definition, else by `entityType`.
    Json _findLovValuesFromRestData(const std::string& fieldLabel, const std::string& dbFieldName,
                                    std::optional<EntityType> entityType, const Json& answer) const;

    // "TransactionType" only: adds the receiving transaction kinds (DELIVER, ACCEPT, ...)
    // to the list kept under the bare name, when there is one.
    void _addExtraLovValues(const std::string& formFieldName);

private:
    // The URL of the list's collection, limited and ordered; none without one.
    std::optional<std::string> lovUrl(const std::string& entityPathOfLov, const std::string& dbFieldName) const;
    // The decoded reply of the URL; none when there is nothing to decode.
    Result<std::optional<Json>> fetchDecoded(const std::optional<std::string>& url) const;
    // Adds the rows of the pages the answer's next links lead to, where the system pages
    // so, and cuts them to the list's bound: whether the list is longer than what it holds.
    Result<bool> readNextPages(Json& answer) const;

    ValueListReads _reads;
};

}  // namespace plexar
