#pragma once
// Oracle Cloud and Oracle EBS: searched with "q=" and "limit" at the entity's resources,
// records named by the "href" of their rows and linked to their children by the record's
// links, read with the login of their type. Oracle Cloud adds its own
// (backend/oracle/oracle_cloud_system.h).
#include "backend/flagged_answer_system.h"

namespace plexar {

// What Oracle Cloud and Oracle EBS share; Oracle EBS is this alone.
class OracleSystem : public FlaggedAnswerSystem {
public:
    using FlaggedAnswerSystem::FlaggedAnswerSystem;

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

// The profile both Oracle systems share, with their own writes, logins, navigation and lookups.
BackendProfile oracleProfile(const WriteRules& write, const SessionRules& session, const NavigationRules& navigation,
                             const LookupRules& lookup);

// The profile of Oracle EBS.
BackendProfile oracleEbsProfile();

}  // namespace plexar
