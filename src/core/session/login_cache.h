#pragma once
// A cache of a part of the core above the session (the documents read, the search pages),
// kept in the session (Session::loginCache) and emptied when a login starts
// (Session::clearAllCaches).

namespace plexar {

class LoginCache {
public:
    virtual ~LoginCache() = default;
    virtual void clear() = 0;
};

}  // namespace plexar
