#pragma once
// The page of an address that opens outside the program: a title bar over the notice that
// the address opens in another program. The address goes to the system's URL launcher on
// the core worker; when it is refused or cannot be opened, the page says why instead.
#include <QWidget>

#include "ui/common/screen_context.h"

class QLabel;

namespace plexar {

class OpenInBrowserPage final : public QWidget {
    Q_OBJECT
public:
    OpenInBrowserPage(const ScreenContext& screens, const QString& address, const QString& title,
                      QWidget* parent = nullptr);

    QString address() const { return _address; }
    QString text() const;

signals:
    // The launcher has been asked; `failure` is empty when the address opened.
    void launched(const QString& failure);

private:
    QString _address;
    QLabel* _text;
};

}  // namespace plexar
