#pragma once
// The OAuth2 sign-ins of the session that have ended while the user worked: a request of
// the instance found no token it could send (it expired and could not be renewed, or the
// service no longer accepts it). Whoever listens (the window) leads the user to sign in
// again; the screen that asked goes on showing what was typed. Used on the core worker.
#include <string>

#include "definition/app_instance.h"
#include "util/subscribers.h"

namespace plexar {

struct EndedSignIn {
    AppInstance instance;
    std::string message;  // what the request that found it ended says
};

class EndedSignIns final {
public:
    using Subscriber = Subscribers<EndedSignIn>::Subscriber;

    int subscribe(Subscriber subscriber) { return _subscribers.add(std::move(subscriber)); }
    void unsubscribe(int id) { _subscribers.remove(id); }
    void report(const EndedSignIn& ended) { _subscribers.tell(ended); }

private:
    Subscribers<EndedSignIn> _subscribers;
};

}  // namespace plexar
