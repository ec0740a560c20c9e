#pragma once
// What a configurable tab page can show: an entity definition, a button, a chart, a
// navigation list, a saved-search list or a report selection. A marker base only.

namespace plexar {

class TabData {
public:
    virtual ~TabData() = default;
};

}  // namespace plexar
