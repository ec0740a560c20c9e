/*
 * Declares how ServiceNow fills in the steps of BackendSystem, from searching to reading, saving
 * and deleting records. In a search, firstSearchPage writes the URL and fetchSearchPage later puts
 * the reply's rows into the result. The class adds no fields and its overrides are const, so what
 * differs between calls comes in through the arguments.
 */
#pragma once
// ServiceNow: tables on the instance's own host under the definition's prefix, searched
// with "sysparm_query" and paged with "sysparm_limit" and "sysparm_offset", replies
// keeping their rows and record in "result", records addressed by their sys_id, reference
// fields written as the id they name.
#include "backend/backend_system.h"

namespace plexar {

class ServiceNowSystem final : public BackendSystem {
public:
    ServiceNowSystem();

    std::unique_ptr<RestService> restClient(const RestClientParts& parts, AppInstance instance,
                                            std::shared_ptr<HttpTransport> transport) const override;
    std::string pathPrefix(const EntityDefinition& definition, const AppInstance* instance) const override;
    Result<FirstPage> firstSearchPage(const SearchQueryInputs& inputs) const override;
    // The rows are taken from "result" unless the instance's application names another key.
    void fetchSearchPage(const LoginState& logins, const RestClients& clients, SearchResult& result,
                         const std::optional<AppInstance>& given) const override;
    std::string filterText(const std::vector<SearchCriteria>& criteria) const override;
    std::string lookupPageUrl(std::string url, const std::vector<SearchCriteria>& criteria, int pageSize,
                              int offset) const override;
    // Empty when the row yields no key for a link.
    std::string recordLinkOfRow(const GlobalSettings& settings, EntityDefinition& definition, const Json& row,
                                const std::optional<AppInstance>& instance) const override;
    // A path starting with "http" is read as it is; any other needs form data that is an object,
    // and throws std::runtime_error without it.
    std::optional<RecordRead> recordRead(const GlobalSettings& settings, const LoginState& logins,
                                         const RecordToRead& record) const override;
    Json recordOfReply(Json reply) const override;
    std::optional<std::string> documentName(const EntityDefinition* definition,
                                            const std::optional<Json>& formData) const override;
    // "sys_id" is tested before the "sys_" prefix, which would otherwise class it as bookkeeping.
    RecordMember recordMember(std::string_view member, const Json& value, const Json& row) const override;
    std::optional<InputType> serviceOnlyMember(std::string_view member) const override;
    // Fails when the sys_id is missing, null, empty or the text "null", since the address would
    // then name no record.
    Result<DeleteTarget> deleteTarget(const GlobalSettings& settings, const EntityDefinition& definition,
                                      const RecordAt& record, const AppInstance& instance) const override;
    void saveOpenForm(OpenFormSaves& saves) const override;
    // {"value": "ab1"} is sent as "ab1"; an object without "value" is sent whole.
    std::optional<Json> objectAsSent(const Json& value) const override;
    // A missing or blank "display_value" leaves the caption as the base class set it.
    ReferenceLink referenceOf(const Json& reference) const override;
    Result<Json> readChildData(ChildDataReads& reads, const std::optional<std::string>& path,
                               const std::optional<AppInstance>& instance,
                               const EntityDefinition* child) const override;
    // A child path starting with "?" is appended straight to the entity URL; any other is joined
    // to it as a further path.
    std::optional<std::string> childUrl(const GlobalSettings& settings, const EntityDefinition& definition,
                                        const std::string& parentUrl, const MenuPath& child,
                                        std::optional<Json>& formData, const AppInstance* instance) const override;
};

}  // namespace plexar
