/*
 * Declares the Salesforce variant of BackendSystem, through which callers reach it. Searching,
 * reading, creating, saving and child data each have their override, and what is not overridden
 * here falls to the base class, steered by the profile the constructor hands it.
 */
#pragma once
// Salesforce: objects at "<module>/sobjects/", searched and listed with a SELECT query in
// "q" (quotes escaped, LIMIT and OFFSET clauses), replies keeping their rows in "records",
// rows naming their record in "attributes"."url", children read at the module's API on
// the instance's host.
#include "backend/backend_system.h"

namespace plexar {

// The class adds no fields and its overrides are const, so nothing is remembered between calls:
// logins, instances and clients come in as arguments each time.
class SalesForceSystem final : public BackendSystem {
public:
    SalesForceSystem();

    std::unique_ptr<RestService> restClient(const RestClientParts& parts, AppInstance instance,
                                            std::shared_ptr<HttpTransport> transport) const override;
    std::optional<std::string> moduleFormUrl(const GlobalSettings& settings, const EntityUrlParts& parts,
                                             const AppInstance* instance) const override;
    Result<FirstPage> firstSearchPage(const SearchQueryInputs& inputs) const override;
    // Delivers its rows through result, since it returns nothing.
    void fetchSearchPage(const LoginState& logins, const RestClients& clients, SearchResult& result,
                         const std::optional<AppInstance>& given) const override;
    // Changes paging only; the criteria are accepted for the shared signature and not used.
    std::string lookupPageUrl(std::string url, const std::vector<SearchCriteria>& criteria, int pageSize,
                              int offset) const override;
    std::string recordLinkOfRow(const GlobalSettings& settings, EntityDefinition& definition, const Json& row,
                                const std::optional<AppInstance>& instance) const override;
    std::optional<RecordRead> recordRead(const GlobalSettings& settings, const LoginState& logins,
                                         const RecordToRead& record) const override;
    std::optional<std::string> documentName(const EntityDefinition* definition,
                                            const std::optional<Json>& formData) const override;
    // Relies on serviceOnlyMember for the names no write may carry, so the two must stay in
    // agreement.
    RecordMember recordMember(std::string_view member, const Json& value, const Json& row) const override;
    std::optional<InputType> serviceOnlyMember(std::string_view member) const override;
    // Prefers the Location of the answer and falls back to the collection's address with the new
    // id.
    Result<std::optional<std::string>> addressOfCreatedRecord(const CreateAnswer& answer) const override;
    std::string createUrl(const GlobalSettings& settings, const AppInstance* instance,
                          const EntityDefinition& definition, const RecordAt& record) const override;
    void saveOpenForm(OpenFormSaves& saves) const override;
    Result<Json> readChildData(ChildDataReads& reads, const std::optional<std::string>& path,
                               const std::optional<AppInstance>& instance,
                               const EntityDefinition* child) const override;
    // Fills the child's path from formData; the definition and parentUrl play no part in the
    // address.
    std::optional<std::string> childUrl(const GlobalSettings& settings, const EntityDefinition& definition,
                                        const std::string& parentUrl, const MenuPath& child,
                                        std::optional<Json>& formData, const AppInstance* instance) const override;
};

}  // namespace plexar
