#pragma once
// The form's menu at the end of its action row: the form-level actions, the editing
// ones only while the record may be edited (decided anew each time the menu opens).
// A chosen entry is handed to the form's function; closing the menu runs nothing.
#include <QToolButton>
#include <functional>

#include "core/util/enums.h"

class QMenu;

namespace plexar {

class FormMenu final : public QToolButton {
    Q_OBJECT
public:
    using FormFunction = std::function<void(FormAction)>;

    FormMenu(std::function<bool()> allowEdit, FormFunction formFunction, QWidget* parent = nullptr);

    QMenu* entries() const { return _menu; }
    // Fills the menu as opening it does.
    void refreshEntries();

private:
    std::function<bool()> _allowEdit;
    FormFunction _formFunction;
    QMenu* _menu;
};

}  // namespace plexar
