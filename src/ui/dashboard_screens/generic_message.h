#pragma once
// One message tile: a framed card with the box's name, a refresh button and an action menu
// (Hide, Edit, View Data) in its header, and below it the box's caption over the message
// text. The text is worked out on the core worker every time the tile is built or
// refreshed; while that runs the tile says "Loading...".
#include <QWidget>
#include <functional>
#include <optional>

#include "core/dashboard/message_tile.h"
#include "ui/common/screen_context.h"

class QLabel;
class QMenu;
class QStackedLayout;
class QToolButton;

namespace plexar {

class GenericMessage final : public QWidget {
    Q_OBJECT
public:
    using HideMessage = std::function<void(const MessageBox&)>;

    GenericMessage(const ScreenContext& screens, MessageBox messageBox, HideMessage hideMessage,
                   std::optional<AppInstance> appInstance, QWidget* parent = nullptr);

    static constexpr const char* kNoNewMessage = "No new message";
    static constexpr const char* kLoading = "Loading...";
    // What "Hide" says on a tile that has no hide action (one shown by a tab page).
    static constexpr const char* kShownByItsTab =
        "This message is part of its tab: take it off the tab to hide it.";

    const MessageBox& messageBox() const { return _messageBox; }
    // The shown message text; empty while loading or after a failure.
    QString messageText() const;
    QToolButton* refreshButton() const { return _refresh; }
    QMenu* actionMenu() const { return _menu; }
    // Works the message text out again.
    void refresh();

signals:
    // The message text, or the card of a failure, is shown.
    void messageShown();

private:
    QWidget* card();
    void showContent(MessageTileContent content);
    // Hands the box to the hide callback; named apart from QWidget::hide, which it would hide.
    void hideBox();
    void edit();
    void viewData();

    ScreenContext _screens;
    MessageBox _messageBox;
    HideMessage _hideMessage;
    std::optional<AppInstance> _appInstance;
    MessageTileContent _content;
    QStackedLayout* _pages = nullptr;
    QStackedLayout* _bodyPages = nullptr;
    QLabel* _text = nullptr;
    QToolButton* _refresh = nullptr;
    QMenu* _menu = nullptr;
};

}  // namespace plexar
