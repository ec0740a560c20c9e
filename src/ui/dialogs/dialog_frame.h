#pragma once
// The look every dialog of the program shares: a frameless modal window whose content
// sits on a panel with corners rounded by 10, and the coloured buttons of its actions.
#include <QDialog>
#include <QPointer>

#include "core/util/argb.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace plexar {

struct ColorScheme;

class DialogFrame : public QDialog {
    Q_OBJECT
public:
    explicit DialogFrame(QWidget* parent = nullptr);

    // Where the dialog puts its content.
    QVBoxLayout* body() const { return _body; }
    // A bold title line at the top of the body.
    QLabel* addTitle(const QString& text);
    // From now on, whenever its content changes (a text appears or grows, a part is shown
    // in place of another) the dialog grows, at its width, to the height the content needs
    // there, wrapped lines included, and stays centred over its parent's window.
    void followContent();
    // A raised button with white text on `background`, darkened where they would not read.
    static QPushButton* colouredButton(const QString& text, Argb background, QWidget* parent = nullptr);
    // From now on every way of closing the dialog without its answer (Esc, a close or
    // back button, the window's own close) first asks `screen`, a screen inside it, and the
    // screens within it that ask before closing (askScreensWithin); the dialog closes only
    // when they agree.
    void askBeforeClosing(QWidget* screen);

    void reject() override;

protected:
    bool event(QEvent* event) override;

private:
    void fitContent();

    QVBoxLayout* _body;
    bool _followsContent = false;
    QPointer<QWidget> _askedScreen;
    bool _asking = false;  // one question at a time, however often Esc is pressed
};

// A raised "Close" button in the header colour of `scheme` that closes its dialog.
class DialogCloseButton final {
public:
    static QPushButton* create(QDialog& dialog, const ColorScheme& scheme);
};

}  // namespace plexar
