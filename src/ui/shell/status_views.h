#pragma once
// Styled status views: one centred text in the shared white header style, and the plain text
// line that fades out where it does not fit.
#include <QColor>
#include <QLabel>
#include <optional>

#include "ui/common/text_styles.h"

namespace plexar {

// A centred text in the white header style, with side margins.
class StatusText : public QLabel {
    Q_OBJECT
public:
    explicit StatusText(const QString& text, int sideMargin = 0, QWidget* parent = nullptr);
};

class ShowUnKnownStatus final : public StatusText {
    Q_OBJECT
public:
    explicit ShowUnKnownStatus(QWidget* parent = nullptr);
};

class ShowErrorStatus final : public StatusText {
    Q_OBJECT
public:
    explicit ShowErrorStatus(QWidget* parent = nullptr);
};

class ShowAccessDeniedStatus final : public StatusText {
    Q_OBJECT
public:
    explicit ShowAccessDeniedStatus(QWidget* parent = nullptr);
};

// Unsaved header changes keep the lines of a form hidden.
class ShowHeaderStatus final : public StatusText {
    Q_OBJECT
public:
    explicit ShowHeaderStatus(QWidget* parent = nullptr);
};

class ShowLargeMessage final : public StatusText {
    Q_OBJECT
public:
    explicit ShowLargeMessage(const QString& message, QWidget* parent = nullptr);
};

// One line of text that fades out at its end where it does not fit. The style, when
// given, wins over the colour; without either the text is black at 26 % opacity.
class ShowText final : public QWidget {
    Q_OBJECT
public:
    explicit ShowText(const QString& text, std::optional<DeviceTextStyle> style = std::nullopt,
                      std::optional<QColor> color = std::nullopt, QWidget* parent = nullptr);

    const QString& text() const { return _text; }
    const DeviceTextStyle& style() const { return _style; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString _text;
    DeviceTextStyle _style;
};

}  // namespace plexar
