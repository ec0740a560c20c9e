#pragma once
// Unstyled status views for screens that draw on the toolkit's defaults: the texts in the
// default style and a bare spinner.
#include <QLabel>
#include <QWidget>
#include <optional>

namespace plexar {

class ProgressRing;

namespace plain {

class ShowUnKnownStatus final : public QLabel {
    Q_OBJECT
public:
    explicit ShowUnKnownStatus(QWidget* parent = nullptr);
};

class ShowErrorStatus final : public QLabel {
    Q_OBJECT
public:
    explicit ShowErrorStatus(QWidget* parent = nullptr);
};

// A spinner in the default colour; with a message, the message above it.
class ShowCircularProgressIndicator final : public QWidget {
    Q_OBJECT
public:
    explicit ShowCircularProgressIndicator(const std::optional<QString>& message = std::nullopt,
                                           QWidget* parent = nullptr);

    QLabel* messageLabel() const { return _message; }  // none without a message
    ProgressRing* spinner() const { return _spinner; }

private:
    QLabel* _message = nullptr;
    ProgressRing* _spinner;
};

}  // namespace plain
}  // namespace plexar
