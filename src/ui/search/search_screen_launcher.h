#pragma once
// Makes the entity search screen the one that navigation opens, its searches running on
// `worker` (which must outlive every screen it opens).

namespace plexar {

class CoreWorker;

void installSearchScreen(CoreWorker& worker);

}  // namespace plexar
