/*
 * Declares the overrides through which the general back-end code searches, reads and changes
 * QuickBooks records. Module addresses depend on the company, so moduleFormUrl gives none without
 * it and firstSearchPage refuses to search. Replies are unwrapped by rowsOfReply, listRowsOfAnswer
 * and recordOfReply, and changeAsPost needs a record that still holds its Id and SyncToken. The
 * class adds no data members: its const overrides work from their arguments and the profile given
 * at construction.
 */
#pragma once
// QuickBooks: entities of a company ("<module>/company/<realm>/"), searched and listed with
// a SELECT query in "query" at "<module>/company/<realm>/query", paged with STARTPOSITION
// (from 1) and MAXRESULTS, replies keeping their rows in "QueryResponse" and a record under
// its entity's name, a change sent as a sparse POST that answers with the whole record.
#include "backend/backend_system.h"

namespace plexar {

inline constexpr std::string_view kNoQuickBooksCompany =
    "The QuickBooks sign-in named no company, and none is set: enter the company's id as "
    "\"QuickBooks Company\" in Settings, then search again";

class QuickBooksSystem final : public BackendSystem {
public:
    QuickBooksSystem();

    std::unique_ptr<RestService> restClient(const RestClientParts& parts, AppInstance instance,
                                            std::shared_ptr<HttpTransport> transport) const override;
    // A "realmId" that is null or blank counts as missing, and the company from the settings is
    // used in its place.
    std::optional<std::string> moduleFormUrl(const GlobalSettings& settings, const EntityUrlParts& parts,
                                             const AppInstance* instance) const override;
    Result<FirstPage> firstSearchPage(const SearchQueryInputs& inputs) const override;
    void fetchSearchPage(const LoginState& logins, const RestClients& clients, SearchResult& result,
                         const std::optional<AppInstance>& given) const override;
    std::string lookupPageUrl(std::string url, const std::vector<SearchCriteria>& criteria, int pageSize,
                              int offset) const override;
    // A reply without "QueryResponse" comes back unchanged; a "QueryResponse" without a list gives
    // an empty array.
    Json rowsOfReply(const Json& reply) const override;
    // Differs from rowsOfReply in one case: an answer without "QueryResponse" gives an empty
    // array, so its other content is not taken for rows.
    Json listRowsOfAnswer(const Json& answer) const override;
    std::string recordLinkOfRow(const GlobalSettings& settings, EntityDefinition& definition, const Json& row,
                                const std::optional<AppInstance>& instance) const override;
    std::optional<RecordRead> recordRead(const GlobalSettings& settings, const LoginState& logins,
                                         const RecordToRead& record) const override;
    // {"Customer": {...}, "time": ...} gives the inner object; with a second member besides
    // "time", the reply is returned as it is.
    Json recordOfReply(Json reply) const override;
    std::optional<std::string> documentName(const EntityDefinition* definition,
                                            const std::optional<Json>& formData) const override;
    RecordMember recordMember(std::string_view member, const Json& value, const Json& row) const override;
    std::string createUrl(const GlobalSettings& settings, const AppInstance* instance,
                          const EntityDefinition& definition, const RecordAt& record) const override;
    void saveOpenForm(OpenFormSaves& saves) const override;
    std::optional<Json> objectAsSent(const Json& value) const override;
    // Id, SyncToken and "sparse" are set first, and changes of the same names are skipped, so an
    // edit cannot replace them.
    std::optional<Json> changeAsPost(const Json& record, const Json& changes) const override;
    Result<Json> readChildData(ChildDataReads& reads, const std::optional<std::string>& path,
                               const std::optional<AppInstance>& instance,
                               const EntityDefinition* child) const override;
};

}  // namespace plexar
