#pragma once
// What the parts of one page remember while they are off screen, e.g. whether an
// expansion tile was open. Lives as long as the page.
#include <QHash>
#include <QString>
#include <optional>

namespace plexar {

class PageStorage {
public:
    std::optional<bool> readOpen(const QString& key) const
    {
        const auto found = _open.constFind(key);
        return found == _open.constEnd() ? std::nullopt : std::optional<bool>(*found);
    }
    void writeOpen(const QString& key, bool open) { _open.insert(key, open); }

private:
    QHash<QString, bool> _open;
};

}  // namespace plexar
