#pragma once
// The bar floating at the lower right of a form tab that shows the form's last message: the outcome of
// a load, save or action, or a back-end's refusal. The message lives on the core worker;
// the bar hears every change there and redraws on its own thread. An empty or "null"
// message hides it. The bar shows the message on one line, its lines joined by " · ",
// cut with "…" where the bar ends; the whole message is its tooltip. "Hide messages"
// clears the message for every bar; "View all messages" lists the messages of this
// session in full.
#include <QFrame>
#include <memory>

#include "core/util/enums.h"
#include "ui/common/screen_context.h"

class QLabel;
class QToolButton;

namespace plexar {

class FormMessageBar final : public QFrame {
    Q_OBJECT
public:
    // Bars of narrow windows (600 or less) stand 24 above the bottom, plus `bottomOffset`.
    // Given a parent, the bar lies over it against its right edge, or against the column
    // of the floating buttons the parent holds, at most `width` wide, and follows its size.
    FormMessageBar(const ScreenContext& screens, double deviceWidth, int bottomOffset = 0, QWidget* parent = nullptr,
                   int width = QWIDGETSIZE_MAX);
    ~FormMessageBar() override;

    // The bar of a form tab's body: as wide and as high above the bottom as the window's
    // width and the document's display ask for.
    static FormMessageBar* overBody(const ScreenContext& screens, QWidget* body, double deviceWidth,
                                    SearchResultDisplayType display);

    // The whole message, and the line the bar shows of it.
    QString message() const { return _message; }
    QString shownLine() const;
    QColor color() const;
    QToolButton* viewAllButton() const { return _viewAll; }
    QToolButton* hideButton() const { return _hide; }

    void hideMessages();
    void viewAllMessages();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The session's messages, as the "View all messages" list shows them.
    void allMessagesShown(const QStringList& messages);

private:
    void showMessage(const QString& text, unsigned int argb);
    QLabel* textLine();
    void placeOverParent();

    ScreenContext _screens;
    std::shared_ptr<int> _subscription;
    QString _message;
    QLabel* _text = nullptr;
    QToolButton* _viewAll;
    QToolButton* _hide;
    QColor _color;
    int _bottomDistance;
    int _maxWidth;
};

}  // namespace plexar
