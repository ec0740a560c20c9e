#pragma once
// A menu entry drawn as a rounded box: a large icon over a label of at most two lines,
// in the scheme's header colour or, in multi-colour mode, the colour of its index. A
// click, or Return or Space while it has the focus (it takes it with Tab), runs its tap.
#include <QFrame>
#include <functional>
#include <optional>

#include "core/session/color_schemes.h"
#include "core/util/device_details.h"

namespace plexar {

struct RoundedBoxFields {
    QString icon{};  // a Material Design icon name
    QString name{};
    std::function<void()> onTap{};
    std::optional<int> index{};
    bool useMultiColorTheme = false;
    bool showBackGroundImage = false;
};

class RoundedBox final : public QFrame {
    Q_OBJECT
public:
    // Unless multi-coloured, in the header colour of `scheme`.
    RoundedBox(RoundedBoxFields fields, const ColorScheme& scheme, const DeviceDetails& device,
               QWidget* parent = nullptr);

    QString name() const { return _name; }
    QColor color() const { return _color; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString _name;
    QColor _color;
    std::function<void()> _onTap;
};

}  // namespace plexar
