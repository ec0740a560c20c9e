#pragma once
// What every OData system does (SAP's, version 2; Dynamics', version 4): it reads what
// the services keep in a record beside its values, the version (ETag) of the record, in
// "__metadata" (version 2) or "@odata.etag" (version 4), and the links of navigation
// properties that were not expanded ("__deferred").
#include <optional>
#include <string>
#include <string_view>

#include "backend/backend_system.h"

namespace plexar {

// What every OData system does; the code outside the backend asks it through
// BackendSystem's methods.
class ODataSystem : public BackendSystem {
public:
    using BackendSystem::BackendSystem;

    // The version of the record's "__metadata", else its "@odata.etag".
    std::optional<std::string> recordVersion(const Json& record) const override;
    // The version of the body as a record, else of its record "d" (version 2).
    std::optional<std::string> versionInAnswer(const Json& body) const override;
    void keepRecordVersion(Json& record, const std::string& etag) const override;
    // "@odata.etag": the version a record of version 4 names.
    bool isVersionMember(std::string_view member) const override;
    // A map holding "__deferred".
    bool isDeferredLink(const Json& value) const override;
    // The "uri" of its "__deferred" map, given as the map or as its JSON text; of any other
    // text, the text after the last "uri:" with every "}" removed.
    std::optional<std::string> deferredLinkAddress(const Json& value) const override;
};

}  // namespace plexar
