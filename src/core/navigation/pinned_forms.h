#pragma once
// The forms the user pinned, by window key in the order they were pinned, with what
// reopening one needs. The list lives as long as the process; only removing a form
// takes it out. Its count is a value that screens can follow (noOfWindows).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "definition/app_instance.h"
#include "definition/entity_definition.h"
#include "definition/menu_path.h"
#include "form/form_header_snapshot.h"
#include "util/json.h"
#include "util/observable_value.h"

namespace plexar {

struct PinnedForm {
    std::optional<std::string> entityPath{};
    std::optional<Json> formData{};
    std::shared_ptr<const EntityDefinition> entityDefinition{};
    std::shared_ptr<const MenuPath> menuPath{};
    std::optional<AppInstance> appInstance{};
    FormHeaderSnapshot document{};  // as pinned: it carries the tab titles the form showed then
};

class PinnedForms {
public:
    // Pins the form under `windowKey`; a key pinned before keeps its place and gets the new form.
    void pin(const std::string& windowKey, PinnedForm form);
    // Whether a form of that key was pinned and is now gone.
    bool remove(const std::string& windowKey);
    // Unpins every form.
    void clear();

    const std::vector<std::pair<std::string, PinnedForm>>& entries() const { return _entries; }
    std::size_t count() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    // The number of pinned forms, told to its listeners on every pin and removal.
    ObservableValue<std::int64_t>& noOfWindows() { return _noOfWindows; }

private:
    void countWindows() { _noOfWindows.set(static_cast<std::int64_t>(_entries.size())); }

    std::vector<std::pair<std::string, PinnedForm>> _entries;
    ObservableValue<std::int64_t> _noOfWindows{0};
};

}  // namespace plexar
