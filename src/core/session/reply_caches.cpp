/*
 * Keeps JSON replies in three independent stores, where a later reply replaces the one under the
 * same key. Reads return pointers into the stores, so a pointer to a reply read by URL must not be
 * used after clearLoginCaches.
 */
#include "session/reply_caches.h"

namespace plexar {

namespace {

template <class Map>
const Json* keptUnder(const Map& map, const typename Map::key_type& key)
{
    // Uses find because operator[] would add an empty entry on a miss.
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

const Json* ReplyCaches::recordReadAt(const std::string& url) const
{
    return keptUnder(_recordsByUrl, url);
}

void ReplyCaches::keepRecordReadAt(const std::string& url, Json record)
{
    _recordsByUrl[url] = std::move(record);
}

const Json* ReplyCaches::dataReadAt(const std::string& url) const
{
    const auto found = _dataByUrl.find(url);
    // A Json iterator yields the value itself, not a key and value pair.
    return found == _dataByUrl.end() ? nullptr : &*found;
}

void ReplyCaches::keepDataReadAt(const std::string& url, Json data)
{
    _dataByUrl[url] = std::move(data);
}

const Json* ReplyCaches::messageRowsOf(std::int64_t boxId) const
{
    return keptUnder(_messageRows, boxId);
}

void ReplyCaches::keepMessageRows(std::int64_t boxId, Json rows)
{
    _messageRows[boxId] = std::move(rows);
}

void ReplyCaches::clearLoginCaches()
{
    _recordsByUrl.clear();
    _dataByUrl = Json::object();
}

}  // namespace plexar
