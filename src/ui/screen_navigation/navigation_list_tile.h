#pragma once
// A menu entry drawn as a row on a card: icon, title (and a small subtitle when given),
// and a trailing part or an arrow; a click on the row, or Enter or Space while it has
// focus, runs its tap action. It takes focus with Tab and shows it.
#include <QFrame>
#include <functional>
#include <optional>
#include <string>

#include "core/util/device_details.h"
#include "ui/common/screen_look.h"
#include "ui/common/text_styles.h"

namespace plexar {

struct NavigationListTileFields {
    std::optional<QString> title{};       // none: the words of uriPath
    std::optional<QString> subtitle{};
    QString icon{};                       // a Material Design icon name
    std::function<void()> onTap{};        // none: a click does nothing
    std::optional<std::string> uriPath{};
    std::optional<DeviceTextStyle> textStyle{};  // none: normal text
    QWidget* trailing = nullptr;        // none: the icon arrow_right
};

class NavigationListTile final : public QFrame {
    Q_OBJECT
public:
    // Drawn in `look`.
    NavigationListTile(const ScreenLook& look, NavigationListTileFields fields, const DeviceDetails& device,
                       QWidget* parent = nullptr);

    QString title() const { return _title; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString _title;
    std::function<void()> _onTap;
};

}  // namespace plexar
