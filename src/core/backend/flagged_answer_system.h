#pragma once
// What the systems that answer a write as the maker's ERP does share (the maker's ERP,
// backend/qor_rest/, Oracle's, those shaped like Oracle Cloud, the outside REST
// interfaces): a business error flagged in the answer, the record's links in the answer's
// "links" list.
#include "backend/backend_system.h"

namespace plexar {

class FlaggedAnswerSystem : public BackendSystem {
public:
    using BackendSystem::BackendSystem;

    // Flagged by "ErrorsExistFlag" true (a boolean, or "true" in any letter case),
    // "ReturnStatus" "ERROR" in any letter case, or an "error" member; explained by its
    // "ErrorExplanation", else the message of its "error" member, else every
    // "ErrorMessages" of the records in its lists.
    std::optional<std::vector<std::string>> businessErrorOf(const Json& reply) const override;
    // Its "self" link (the last one) and its "child" links, from the "links" list.
    AnsweredLinks answeredLinks(const Json& reply) const override;
};

}  // namespace plexar
