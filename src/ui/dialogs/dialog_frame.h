#pragma once
// The look every dialog of the program shares: a frameless modal window whose content
// sits on a panel with corners rounded by 10, and the coloured buttons of its actions.
#include <QDialog>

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
    // Grows the dialog, at its width, to the height its content needs there: a text that
    // appeared or grew since the dialog opened shows whole, its wrapped lines included.
    void fitContent();
    // A raised button with white text on `background`, darkened where they would not read.
    static QPushButton* colouredButton(const QString& text, Argb background, QWidget* parent = nullptr);

private:
    QVBoxLayout* _body;
};

// A raised "Close" button in the header colour of `scheme` that closes its dialog.
class DialogCloseButton final {
public:
    static QPushButton* create(QDialog& dialog, const ColorScheme& scheme);
};

}  // namespace plexar
