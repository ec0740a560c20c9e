#pragma once
// The list of pinned forms, on the window's thread, telling its bars when a form is
// pinned or removed. The screens' shared parts keep the one of a run (SharedScreenParts).
#include <QObject>

#include "core/navigation/pinned_forms.h"

namespace plexar {

class PinnedWindows final : public QObject {
    Q_OBJECT
public:
    const PinnedForms& forms() const { return _forms; }
    // The number of pinned forms, for screens that follow it.
    ObservableValue<std::int64_t>& noOfWindows() { return _forms.noOfWindows(); }
    void pin(const std::string& windowKey, PinnedForm form);
    void remove(const std::string& windowKey);
    // Unpins every form; for tests.
    void clear();

signals:
    void changed();

private:
    PinnedForms _forms;
};

}  // namespace plexar
