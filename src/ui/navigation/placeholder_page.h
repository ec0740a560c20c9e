#pragma once
// A plain page that stands where a screen of another part of the program will open: an
// app bar with the screen's title over a short line saying what it shows.
#include <QWidget>

namespace plexar {

class PlaceholderPage final : public QWidget {
    Q_OBJECT
public:
    PlaceholderPage(const QString& title, const QString& detail, QWidget* parent = nullptr);

    QString title() const { return _title; }
    QString detail() const { return _detail; }

private:
    QString _title;
    QString _detail;
};

}  // namespace plexar
