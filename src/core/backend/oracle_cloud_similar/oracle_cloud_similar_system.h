#pragma once
// The back-ends shaped like Oracle Cloud that are reached with a JWT login (or OAuth2):
// entities on the login's host under the definition's prefix, searched with the
// definition's element values and the criteria, records saved as one record at their
// entity, actions called with the form's data, role access checked on the client.
#include "backend/flagged_answer_system.h"

namespace plexar {

class OracleCloudSimilarSystem final : public FlaggedAnswerSystem {
public:
    OracleCloudSimilarSystem();

    std::unique_ptr<RestService> restClient(const RestClientParts& parts, AppInstance instance,
                                            std::shared_ptr<HttpTransport> transport) const override;
    std::string pathPrefix(const EntityDefinition& definition, const AppInstance* instance) const override;
    std::optional<std::string> entityUrlOnLogin(const LoginState& logins, std::optional<std::string_view> module,
                                                std::string_view path) const override;
    std::optional<std::string> probeUrlOnLogin(const LoginState& logins, std::optional<std::string_view> module,
                                               std::string_view path) const override;
    Result<FirstPage> firstSearchPage(const SearchQueryInputs& inputs) const override;
    void fetchSearchPage(const LoginState& logins, const RestClients& clients, SearchResult& result,
                         const std::optional<AppInstance>& given) const override;
    std::string recordLinkOfRow(const GlobalSettings& settings, EntityDefinition& definition, const Json& row,
                                const std::optional<AppInstance>& instance) const override;
    Result<> prepareSearchLists(SearchListPreparation& lists) const override;
    Result<DeleteTarget> deleteTarget(const GlobalSettings& settings, const EntityDefinition& definition,
                                      const RecordAt& record, const AppInstance& instance) const override;
    std::string createUrl(const GlobalSettings& settings, const AppInstance* instance,
                          const EntityDefinition& definition, const RecordAt& record) const override;
    void saveOpenForm(OpenFormSaves& saves) const override;
    // Its interface tables (backend/oracle_cloud_similar/oracle_cloud_similar_transactions.cpp).
    std::optional<TransactionPath> transactionOf(std::string_view entityPath) const override;
    Result<> shapeActionCall(ActionCall& call, const std::optional<std::string>& recordAddress,
                             const std::optional<Json>& formData) const override;
    Result<> findChildTabs(ChildTabSources& sources) const override;
    Result<Json> readChildData(ChildDataReads& reads, const std::optional<std::string>& path,
                               const std::optional<AppInstance>& instance,
                               const EntityDefinition* child) const override;
    bool showsOnlyDefinedTabs(const GlobalSettings& settings) const override;
};

}  // namespace plexar
