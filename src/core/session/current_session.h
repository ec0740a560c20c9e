#pragma once
// The session the core code of this process runs in, for the code that does not yet receive
// its session from the caller. The owner of a session makes it current for its lifetime.
namespace plexar {

class Session;

// The current session; a process that made none current gets one of its own.
Session& currentSession();

// Makes `session` current until the returned scope ends; the one current before is current
// again afterwards.
class CurrentSessionScope final {
public:
    explicit CurrentSessionScope(Session& session);
    ~CurrentSessionScope();
    CurrentSessionScope(const CurrentSessionScope&) = delete;
    CurrentSessionScope& operator=(const CurrentSessionScope&) = delete;

private:
    Session* _previous;
};

}  // namespace plexar
