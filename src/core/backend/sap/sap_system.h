#pragma once
// SAP HANA, SAP HANA cloud and the systems similar to them: OData V2 services read with
// "$filter", "$top" and "$skip", whose replies keep their rows in "d"."results" and their
// record in "d", whose rows name their record in "__metadata"."uri", and whose records link
// their children as navigation properties. Records are read with the SAP HANA cloud
// login unless the reader holds an instance.
#include "backend/odata_system.h"

namespace plexar {

// What every SAP system does; the systems similar to SAP HANA are this alone.
class SapSystem : public ODataSystem {
public:
    using ODataSystem::ODataSystem;

    std::optional<std::string> probeUrlOnLogin(const LoginState& logins, std::optional<std::string_view> module,
                                               std::string_view path) const override;
    std::string filterText(const std::vector<SearchCriteria>& criteria) const override;
    std::string lookupPageUrl(std::string url, const std::vector<SearchCriteria>& criteria, int pageSize,
                              int offset) const override;
    Json rowsOfReply(const Json& reply) const override;
    Json listRowsOfAnswer(const Json& answer) const override;
    std::string recordLinkOfRow(const GlobalSettings& settings, EntityDefinition& definition, const Json& row,
                                const std::optional<AppInstance>& instance) const override;
    std::optional<RecordRead> recordRead(const GlobalSettings& settings, const LoginState& logins,
                                         const RecordToRead& record) const override;
    std::optional<SerialRule> serialRuleOfMember(std::string_view member, const std::string& value) const override;
    Json recordOfReply(Json reply) const override;
    std::optional<std::string> documentName(const EntityDefinition* definition,
                                            const std::optional<Json>& formData) const override;
    RecordMember recordMember(std::string_view member, const Json& value, const Json& row) const override;
    std::optional<InputType> serviceOnlyMember(std::string_view member) const override;
    std::optional<std::string> addressOfLine(const GlobalSettings& settings, const AppInstance* instance,
                                             const EntityDefinition& definition, const Json& row) const override;
    void saveOpenForm(OpenFormSaves& saves) const override;
    // Its material documents (backend/sap/sap_transactions.cpp).
    std::optional<TransactionPath> transactionOf(std::string_view entityPath) const override;
    Result<Json> newRecordAsSent(Json data, const RowKeysOfLists& rowKeys) const override;
    Json lineChangeAsSent(Json changes) const override;
    // "/Date(<ms>)/", as the services of version 2 write dates.
    std::optional<std::string> ownDateText(const DateAndTime& utc) const override;
    Result<> findChildTabs(ChildTabSources& sources) const override;
    Json rowsOfLinkReply(const Json& reply) const override;
    Result<Json> readChildData(ChildDataReads& reads, const std::optional<std::string>& path,
                               const std::optional<AppInstance>& instance,
                               const EntityDefinition* child) const override;
};

// SAP HANA on premise: its login's credentials (an API key, else basic) serve its requests.
class SapHanaSystem final : public SapSystem {
public:
    SapHanaSystem();

    HeaderMap loginHeaders(const LoginSession* session) const override;
    std::optional<HeaderMap> preparedRequestHeaders(const LoginState& logins,
                                                    std::optional<HrefLinkType> linkType) const override;
};

// SAP HANA cloud: entity URLs on its login's host under the definition's prefix, a
// search of its own, child tabs named "A_<path>", the lists of values of required
// fields read before a search.
class SapHanaCloudSystem final : public SapSystem {
public:
    SapHanaCloudSystem();

    std::unique_ptr<RestService> restClient(const RestClientParts& parts, AppInstance instance,
                                            std::shared_ptr<HttpTransport> transport) const override;
    std::string pathPrefix(const EntityDefinition& definition, const AppInstance* instance) const override;
    std::optional<std::string> moduleFormUrl(const GlobalSettings& settings, const EntityUrlParts& parts,
                                             const AppInstance* instance) const override;
    std::optional<std::string> entityUrlOnLogin(const LoginState& logins, std::optional<std::string_view> module,
                                                std::string_view path) const override;
    Result<FirstPage> firstSearchPage(const SearchQueryInputs& inputs) const override;
    void fetchSearchPage(const LoginState& logins, const RestClients& clients, SearchResult& result,
                         const std::optional<AppInstance>& given) const override;
    Result<> prepareSearchLists(SearchListPreparation& lists) const override;
    std::optional<FixedListSource> fixedListSource(std::string_view field) const override;
    std::string childLink(const EntityDefinition* definition, const std::string& path) const override;
    HeaderMap loginHeaders(const LoginSession* session) const override;
    std::optional<HeaderMap> preparedRequestHeaders(const LoginState& logins,
                                                    std::optional<HrefLinkType> linkType) const override;
};

// The profile of the systems similar to SAP HANA.
BackendProfile sapSimilarProfile();

}  // namespace plexar
