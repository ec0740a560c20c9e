#pragma once
// A screen frame: an app bar with a title over a body.
#include <QColor>
#include <QWidget>

#include "core/form/form_screen_utils.h"

class QLabel;

namespace plexar {

class FilledBox;

class ScreenFrame final : public QWidget {
    Q_OBJECT
public:
    // Takes over `body`.
    ScreenFrame(const QString& title, BoxFill appBarFill, double appBarHeight, QColor titleColor,
                QWidget* body, QWidget* parent = nullptr);

    QString title() const;
    FilledBox* appBar() const { return _appBar; }
    QWidget* body() const { return _body; }

private:
    FilledBox* _appBar;
    QLabel* _title;
    QWidget* _body;
};

}  // namespace plexar
