#pragma once
// Dynamics 365: Finance and Operations and Business Central. OData V4 services read with
// "$filter" (asking "contains"), "$top" and "$skip", replies keeping their rows in
// "value", records addressed by their key values, changed at their own record and acted
// on through bound actions ("<record>/Microsoft.NAV.<action>").
#include "backend/odata_system.h"

namespace plexar {

// What both Dynamics systems do.
class DynamicsSystem : public ODataSystem {
public:
    using ODataSystem::ODataSystem;

    std::unique_ptr<RestService> restClient(const RestClientParts& parts, AppInstance instance,
                                            std::shared_ptr<HttpTransport> transport) const override;
    Result<FirstPage> firstSearchPage(const SearchQueryInputs& inputs) const override;
    void fetchSearchPage(const LoginState& logins, const RestClients& clients, SearchResult& result,
                         const std::optional<AppInstance>& given) const override;
    std::string filterText(const std::vector<SearchCriteria>& criteria) const override;
    std::string lookupPageUrl(std::string url, const std::vector<SearchCriteria>& criteria, int pageSize,
                              int offset) const override;
    std::string recordLinkOfRow(const GlobalSettings& settings, EntityDefinition& definition, const Json& row,
                                const std::optional<AppInstance>& instance) const override;
    std::optional<RecordRead> recordRead(const GlobalSettings& settings, const LoginState& logins,
                                         const RecordToRead& record) const override;
    std::optional<std::string> documentName(const EntityDefinition* definition,
                                            const std::optional<Json>& formData) const override;
    Result<DeleteTarget> deleteTarget(const GlobalSettings& settings, const EntityDefinition& definition,
                                      const RecordAt& record, const AppInstance& instance) const override;
    std::optional<std::string> addressOfLine(const GlobalSettings& settings, const AppInstance* instance,
                                             const EntityDefinition& definition, const Json& row) const override;
    Result<std::optional<std::string>> addressOfCreatedRecord(const CreateAnswer& answer) const override;
    void saveOpenForm(OpenFormSaves& saves) const override;
    Result<> shapeActionCall(ActionCall& call, const std::optional<std::string>& recordAddress,
                             const std::optional<Json>& formData) const override;
    Result<Json> readChildData(ChildDataReads& reads, const std::optional<std::string>& path,
                               const std::optional<AppInstance>& instance,
                               const EntityDefinition* child) const override;
};

// Finance and Operations: entities under "data/", records linked by their named keys, an
// order's lines read through its navigation property and created each on its own once
// the order exists.
class FinanceAndOperationsSystem final : public DynamicsSystem {
public:
    FinanceAndOperationsSystem();

    std::string pathPrefix(const EntityDefinition& definition, const AppInstance* instance) const override;
    std::optional<std::string> openFormCreateUrl(const std::optional<AppInstance>& instance,
                                                 const NewRecordOf& record) const override;
    std::optional<std::string> childUrl(const GlobalSettings& settings, const EntityDefinition& definition,
                                        const std::string& parentUrl, const MenuPath& child,
                                        std::optional<Json>& formData, const AppInstance* instance) const override;
    std::optional<std::string> ownDayText(const CivilDate& day) const override;
};

// Business Central: records of a company, lists of values paged with "@odata.nextLink".
class BusinessCentralSystem final : public DynamicsSystem {
public:
    BusinessCentralSystem();

    std::optional<std::string> openFormCreateUrl(const std::optional<AppInstance>& instance,
                                                 const NewRecordOf& record) const override;
    std::optional<InputType> serviceOnlyMember(std::string_view member) const override;
};

}  // namespace plexar
