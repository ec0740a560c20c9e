#include "state/global_states.h"

namespace plexar {

PreferenceStore* GlobalStates::prefs = nullptr;
GlobalSettings GlobalStates::settings;
LoginState GlobalStates::logins;
GlobalCaches GlobalStates::caches;
PageState GlobalStates::page;
std::vector<std::int64_t> GlobalStates::qvUniqueIds;

std::map<EntityType, LoginSession> GlobalStates::_activeSessionsMap;
HeaderMap GlobalStates::_oracleCloudLoginMapData;
HeaderMap GlobalStates::_sapOnPremiseLoginMapData;
HeaderMap GlobalStates::_sapCloudLoginMapData;
std::set<std::int64_t> GlobalStates::_issuedUniqueIds;
std::map<std::string, EntityScreen> GlobalStates::_entityScreens;
std::vector<PrintTemplate> GlobalStates::_printTemplates;
GlobalStates::Clock GlobalStates::_clock;

}  // namespace plexar
