#pragma once
// The page a test's launcher opens in place of a screen, to see which one was asked for:
// the screen's title over a short line saying what it would show.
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
