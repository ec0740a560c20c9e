#pragma once
// The words a save shows for the HTTP status of its reply: a title and an explanation.
#include <string>

namespace plexar {

struct StatusMeaning {
    std::string title;
    std::string explanation;

    bool operator==(const StatusMeaning&) const = default;
};

class RestMessages final {
public:
    RestMessages() = delete;

    // The meaning of 200, 201, 202, 204, 400, 401, 403, 404, 405, 409, 412 and 500;
    // "Unknown Error" for every other status, 0 (no reply) included.
    static StatusMeaning findStatusMeaning(int statusCode);
};

}  // namespace plexar
