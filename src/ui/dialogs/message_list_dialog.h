#pragma once
// A window listing messages, oldest first, each in a box of its own. It fits the
// available geometry of the screen its parent's window is on: as tall as its messages
// need and no taller than that screen leaves, its "Ok" always below the list, which
// scrolls. It opens scrolled to the newest message, at the bottom.
#include <QList>
#include <QRectF>
#include <QStringList>

#include "ui/dialogs/dialog_frame.h"

class QPushButton;
class QTextBrowser;
class QTextFrame;

namespace plexar {

class MessageListDialog final : public DialogFrame {
    Q_OBJECT
public:
    // Room left free between the window and the edges of the screen's available area.
    static constexpr int kScreenMargin = 24;

    MessageListDialog(const QString& title, const QStringList& messages, const QString& noMessages,
                      QWidget* parent = nullptr);

    QTextBrowser* list() const { return _list; }
    QPushButton* okButton() const { return _ok; }
    // Where each message's box lies in the list's viewport, oldest first.
    QList<QRectF> entryRects() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fitToScreen();
    void showNewest();

    QTextBrowser* _list;
    QPushButton* _ok;
    QList<QTextFrame*> _entries;
};

}  // namespace plexar
