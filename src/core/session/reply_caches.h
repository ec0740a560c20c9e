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
    std::map<std::string, Json>& entityDetailsByUrl() { return _recordsByUrl; }
    // URL -> the data read from it (a JSON object).
    Json& genericDataCacheWithUrl() { return _dataByUrl; }
    const Json& genericDataCacheWithUrl() const { return _dataByUrl; }
    // Message box id -> its rows.
    std::map<std::int64_t, Json>& cachedMessageData() { return _messageRows; }

    void clearLoginCaches()
    {
        _recordsByUrl.clear();
        _dataByUrl = Json::object();
    }

private:
    std::map<std::string, Json> _recordsByUrl;
    Json _dataByUrl = Json::object();
    std::map<std::int64_t, Json> _messageRows;
};

}  // namespace plexar
