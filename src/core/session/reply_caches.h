#pragma once
// The back-ends' replies a session keeps: records read by URL, other data read by URL, and
// the rows of each message box. Never bounded in size; the replies by URL are dropped when
// a login starts (clearLoginCaches), the message rows live as long as the session.
#include <cstdint>
#include <map>
#include <string>

#include "util/json.h"

namespace plexar {

class ReplyCaches final {
public:
    // --- Records read by URL ---

    // The record read at the URL; null when none is kept.
    const Json* recordReadAt(const std::string& url) const;
    void keepRecordReadAt(const std::string& url, Json record);

    // --- Other data read by URL ---

    // The data read at the URL (a JSON object); null when none is kept.
    const Json* dataReadAt(const std::string& url) const;
    void keepDataReadAt(const std::string& url, Json data);

    // --- The rows of each message box ---

    // The rows kept of the message box; null when none are.
    const Json* messageRowsOf(std::int64_t boxId) const;
    void keepMessageRows(std::int64_t boxId, Json rows);

    // Drops the replies read by URL.
    void clearLoginCaches();

private:
    std::map<std::string, Json> _recordsByUrl;
    Json _dataByUrl = Json::object();
    std::map<std::int64_t, Json> _messageRows;
};

}  // namespace plexar
