#pragma once
// What a transaction path of a system is (BackendSystem::transactionOf): how its data is
// rewritten just before it is posted, whether a record of it goes out as one single-form
// post, whether its lines carry audit values, which child tab of its form a save leaves
// out, whether the line rows of a tab at it are named by the path, how a new transaction
// of it is pre-filled from the rows selected in a search, and which transaction types a
// result list posting to it offers. Each system keeps its own transaction paths in its
// folder; the form, posting and search libraries ask the system what a path is.
// Beside them, what the pre-fills of several systems share.
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "definition/entity_definition.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class GlobalSettings;
class ValueListCache;

// The post a rewrite is made for: the time it is made at, and the entity path of the form
// posted when the form has its own (none for the merged map of a single form).
struct TransactionPost {
    std::chrono::system_clock::time_point now;
    std::optional<std::string_view> formEntityPath;
};

// A new transaction being pre-filled from selected result rows, as its pre-fill step sees
// it: the rows, the records the step fetches for them from the system's own login, and
// the line maps the step makes (keyed by the target resource's field names). A step throws
// on a selected row it cannot use; the pre-fill reports that as its failure.
class TransactionPrefill {
public:
    // The first selected row; throws without one.
    virtual const Json& row() const = 0;
    // Every selected row: a list of rows, or one row map.
    virtual const Json& selection() const = 0;
    // The path code of the new transaction's definition.
    virtual const std::optional<std::string>& pathCode() const = 0;
    // The definition of the entity that was searched; none without one.
    virtual const EntityDefinition* searchedDefinition() const = 0;
    virtual const GlobalSettings& settings() const = 0;
    virtual std::chrono::system_clock::time_point now() const = 0;
    // The local date "yyyy-MM-dd".
    virtual std::string today() const = 0;
    // The default employee's name when it is longer than one character.
    virtual std::optional<std::string> defaultEmployeeName() const = 0;

    // The system whose login serves the records the transaction is pre-filled from, as
    // messages name it, and the module those records live in there.
    virtual std::string sourceName() const = 0;
    virtual std::string_view sourceModule() const = 0;
    // The URL of an entity on the host of that login.
    virtual std::optional<std::string> sourceUrl(std::optional<std::string_view> module,
                                                 std::string_view path) const = 0;
    // The record a GET answers through the instance of that login; none when the service
    // answers with an error status or a body that is no JSON object. Fails without the
    // login or a URL, or when the exchange fails.
    virtual Result<std::optional<Json>> fetchRecord(const std::optional<std::string>& url) const = 0;

    // Records on the new document the serial-number rule that the row's member `member`,
    // holding `value`, gives the item or product of the field `fieldName`.
    virtual void addSerialRule(std::string fieldName, std::optional<std::string> fieldValue, std::string member,
                               const Json& value) = 0;
    // The line maps made.
    virtual void setLines(Json lines) = 0;

protected:
    ~TransactionPrefill() = default;
};

// The transaction types a result list offers as the actions posting to a path, from the
// types the session's lists hold.
using PostedTypesOfPath = PostedTypes (*)(const ValueListCache& lists, std::string_view path);

// The data of a post rewritten for the transaction.
using TransactionRewrite = Json (*)(Json data, const TransactionPost& post);
// Makes the lines of a new transaction; fails with a read that failed.
using TransactionPrefillStep = Result<> (*)(TransactionPrefill& prefill);

// What a system's transaction path is.
struct TransactionPath {
    // Its data just before a post; none where it is posted as the form made it.
    TransactionRewrite rewrite = nullptr;
    // Whether a record of it, existing or new, is always posted as one single-form post.
    bool postsAsOneForm = false;
    // Whether the lines of a new transaction of it are sent without audit values.
    bool refusesAuditValues = false;
    // The lines of a new transaction of it started from selected rows; none where the
    // first row is copied with its posting date.
    TransactionPrefillStep prefill = nullptr;
    // The key of a child tab of its form that a save never sends; empty where every tab
    // with lines is sent.
    std::string_view unsentTab = {};
    // Whether each line row of a tab at it is named and addressed by the path itself
    // rather than by the row's self link.
    bool linesNamedByPath = false;
    // The transaction types a result list posting to it offers; none where the list offers
    // the path under its post path code.
    PostedTypesOfPath postedTypes = nullptr;
};

// Source key -> line key; entries not listed keep their key.
using KeyRenames = std::vector<std::pair<std::string_view, std::string_view>>;

// The row copied under the renamed keys; a later source key wins a shared target key.
Json renamedCopy(const Json& row, const KeyRenames& renames);

// Every entry of the row under its camel-case key ("WIP_ENTITY_ID" gives "wipEntityId");
// an empty key or "null" is skipped.
Json camelCaseCopy(const Json& row);

// The line of an item of a fetched record, given its index; none ends the walk.
using LineOfItem = std::function<std::optional<Json>(const Json& item, std::size_t index)>;

// The line maps made from the record's "items", in order (none without "items"); an item
// that is no map, or whose line is none, ends the walk.
Json linesOfItems(const Json& record, const LineOfItem& lineOf);

}  // namespace plexar
