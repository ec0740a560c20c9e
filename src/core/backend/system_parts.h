#pragma once
// Behaviour several back-end systems share: each is one function their objects call
// (backend/<system>/), so no system keeps a near-copy of another's.
#include <optional>
#include <string>
#include <vector>

#include "backend/backend_system.h"

namespace plexar {

// --- Rows and records ---

// The address of a search row in its "link" or "links" (the first "href"), else its "href".
std::string linkHrefOfRow(const Json& row);
// "__metadata"."uri" of an OData V2 row; none without it.
std::optional<std::string> metadataUriOf(const Json& row);
// The name of the record's "self" link.
std::optional<std::string> selfLinkName(const std::optional<Json>& formData);

// --- Record reads and deletes ---

// The key part appended to the entity URL of a record read without its own path:
// "(A=1,B=2,)" from the primary-key fields of the definition that the form data holds,
// else from the first of Rowid, rowid, Id, id that it holds, else "()".
std::string primaryKeyPartForEbs(const EntityDefinition* definition, const std::optional<Json>& formData);

// The given instance, else the logged-in one of the type; throws without either, as a
// read without an instance cannot start.
AppInstance chosenInstance(const LoginState& logins, const std::optional<AppInstance>& given,
                           std::optional<EntityType> type);
// The definition of a document read by its type; throws without one.
const EntityDefinition& definitionToRead(const RecordToRead& record);
// A read of the record at `url` with `instance` that takes a 200 only and keeps the
// address as the document's full path; `logPrefix` starts the log line of a failure.
RecordRead exactReadAt(AppInstance instance, std::optional<std::string> url, std::string_view logPrefix);
// The read of a record at its own address with the given instance, else the logged-in
// one of the definition's type: 200 only; the address becomes the full entity path.
std::optional<RecordRead> readAtRecordAddress(const LoginState& logins, const RecordToRead& record);
// The record's address when absolute, else the entity URL of its path.
Result<DeleteTarget> deleteAtEntityUrl(const GlobalSettings& settings, const EntityDefinition& definition,
                                       const RecordAt& record, const AppInstance& instance);

// The child's path with the record's values in its parameters; the record's data
// becomes a map first.
std::string childPathWithValues(const MenuPath& child, std::optional<Json>& formData);

// --- Searches and lists ---

// The criteria as an OData filter, blanks written as "%20".
std::string odataFilterWithBlanks(const std::vector<SearchCriteria>& criteria, bool containsFunction);
// A list-of-values page that names its criteria with the filter key and pages with the
// page-size and offset parameters.
std::string filterParameterPage(const BackendSystem& system, std::string url,
                                const std::vector<SearchCriteria>& criteria, int pageSize, int offset);
// A list-of-values page whose paging words join the query text.
std::string queryWordsPage(const BackendProfile& profile, const std::string& url, int pageSize, int offset);

// --- Logins ---

// The headers of a request from a login's prepared headers and the link's content type;
// none when the login prepared none.
std::optional<HeaderMap> withContentType(HeaderMap prepared, std::optional<HrefLinkType> linkType);

}  // namespace plexar
