#pragma once
// Makes the entity search screen the one that `launchers` open, its searches running on
// `worker` (which must outlive every screen it opens).

namespace plexar {

class CoreWorker;
struct ScreenLaunchers;

void installSearchScreen(ScreenLaunchers& launchers, CoreWorker& worker);

}  // namespace plexar
