#pragma once
// The per-screen record that the session keeps under a screen key
// (instance code, entity type and entity path of a form document). It holds no data yet;
// its identity is what the screens share.

namespace plexar {

struct EntityScreen {};

}  // namespace plexar
