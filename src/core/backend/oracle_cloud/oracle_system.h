#pragma once
// Oracle Cloud and Oracle EBS: searched with "q=" and "limit" at the entity's resources,
// records named by the "href" of their rows and linked to their children by the record's
// links, read with the login of their type.
#include "backend/erp_system.h"

namespace plexar {

// What Oracle Cloud and Oracle EBS share; Oracle EBS is this alone.
class OracleSystem : public ErpSystem {
public:
    using ErpSystem::ErpSystem;

    Result<FirstPage> firstSearchPage(const SearchQueryInputs& inputs) const override;
    std::string recordLinkOfRow(const GlobalSettings& settings, EntityDefinition& definition, const Json& row,
                                const std::optional<AppInstance>& instance) const override;
    std::optional<RecordRead> recordRead(const GlobalSettings& settings, const LoginState& logins,
                                         const RecordToRead& record) const override;
    RecordMember recordMember(std::string_view member, const Json& value, const Json& row) const override;
    std::optional<InputType> serviceOnlyMember(std::string_view member) const override;
    Result<DeleteTarget> deleteTarget(const GlobalSettings& settings, const EntityDefinition& definition,
                                      const RecordAt& record, const AppInstance& instance) const override;
    Result<> findChildTabs(ChildTabSources& sources) const override;
};

// Oracle Cloud: entity URLs at "<module>/resources/<base API>", one login whose prepared
// basic credentials its requests carry, children named under their parent's path.
class OracleCloudSystem final : public OracleSystem {
public:
    OracleCloudSystem();

    std::optional<std::string> moduleFormUrl(const GlobalSettings& settings, const EntityUrlParts& parts,
                                             const AppInstance* instance) const override;
    Result<> prepareSearchLists(SearchListPreparation& lists) const override;
    std::optional<FixedListSource> fixedListSource(std::string_view field) const override;
    Result<std::optional<SerialRule>> serialRuleOfItem(const LoginState& logins, const RestClients& clients,
                                                       const TypedItem& item) const override;
    std::optional<SerialRule> serialRuleOfMember(std::string_view member, const std::string& value) const override;
    std::string createUrl(const GlobalSettings& settings, const AppInstance* instance,
                          const EntityDefinition& definition, const RecordAt& record) const override;
    // Its supply chain transactions (backend/oracle_cloud/oracle_cloud_transactions.cpp).
    std::optional<TransactionPath> transactionOf(std::string_view entityPath) const override;
    // The organisation a line is for, from the selected row's destination organisation.
    const KeyRenames& lineFieldsFromSelectedRows() const override;
    std::string childLink(const EntityDefinition* definition, const std::string& path) const override;
    HeaderMap loginHeaders(const LoginSession* session) const override;
    std::optional<HeaderMap> preparedRequestHeaders(const LoginState& logins,
                                                    std::optional<HrefLinkType> linkType) const override;
};

// The profile of Oracle EBS.
BackendProfile oracleEbsProfile();

}  // namespace plexar
