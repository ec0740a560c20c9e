#pragma once
// A page's scroll area is no stop of its own where what it holds takes the focus: Tab and
// Shift+Tab go from control to control inside it, the area scrolling to show the one with
// the focus, and never stop on the area itself, where no key does anything a user sees.
// An area whose content takes no focus (a long text) stays a stop, so that the arrow keys
// scroll it. The application keeps one, which watches every scroll area.
#include <QObject>

namespace plexar {

class ScrollAreasPassFocus final : public QObject {
    Q_OBJECT
public:
    explicit ScrollAreasPassFocus(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace plexar
