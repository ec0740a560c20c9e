#pragma once
// The one page that stands where a screen not built yet will open: an app bar with the
// screen's title over a short line saying what it shows and that it is not available yet.
#include <QWidget>

class QLabel;

namespace plexar {

class PlaceholderPage final : public QWidget {
    Q_OBJECT
public:
    PlaceholderPage(const QString& title, const QString& detail, QWidget* parent = nullptr);

    QString title() const { return _title; }
    QString detail() const { return _detail; }
    // The text the page shows.
    QString text() const;

private:
    QString _title;
    QString _detail;
    QLabel* _text;
};

}  // namespace plexar
