#pragma once
// Oracle Cloud: what it does beside what both Oracle systems do (backend/oracle/oracle_system.h).
#include "backend/oracle/oracle_system.h"

namespace plexar {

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
    // Its supply chain transactions (backend/oracle/oracle_cloud_transactions.cpp).
    std::optional<TransactionPath> transactionOf(std::string_view entityPath) const override;
    // The organisation a line is for, from the selected row's destination organisation.
    const KeyRenames& lineFieldsFromSelectedRows() const override;
    std::string childLink(const EntityDefinition* definition, const std::string& path) const override;
    HeaderMap loginHeaders(const LoginSession* session) const override;
    std::optional<HeaderMap> preparedRequestHeaders(const LoginState& logins,
                                                    std::optional<HrefLinkType> linkType) const override;
};

}  // namespace plexar
