#pragma once
// Opening a result row of the maker's ERP (and of any type without record links): its
// record is asked for by id at the address its system gives
// (BackendSystem::recordAddressById), and a JSON map reply becomes the data of the
// record's form.
#include <optional>
#include <string>
#include <string_view>

#include "navigation/form_link_request.h"
#include "session/page_state.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class GlobalSettings;
struct RecordOpenParts;

inline constexpr std::string_view kErpRowWithoutId = "This row has no id to open its record with.";
inline constexpr std::string_view kErpRecordNotLoaded = "The record could not be loaded: ";

// The row's id: the value of the definition's primary-key field, else of its "id" key in
// any letter case; none when the row holds neither.
std::optional<std::string> erpRowId(const EntityDefinition& definition, const Json& row);

// The record's address, as the definition's system gives it: the entity is the row's own
// (the search page's address only when the definition has no path), and the id is
// percent-encoded, so a row cannot point the request anywhere else.
Result<std::string> erpRecordUrl(const GlobalSettings& settings, const EntityDefinition& definition,
                                 std::string_view id, const PageState& searchPage);

// Loads the row's record at the address of the settings, through the clients, and gives
// the form to open with it, at the record's address, where the loaded document is kept for
// the form among the documents. Fails with the reason when the row has no id, the base URL
// is not set, the request fails or the reply is no JSON map.
Result<FormOpenRequest> loadErpRecord(const RecordOpenParts& parts,
                                      const std::shared_ptr<const EntityDefinition>& definition,
                                      const std::shared_ptr<const MenuPath>& menuPath, const Json& row,
                                      const PageState& searchPage);

}  // namespace plexar
