#pragma once
// The status texts that screens show when a wait ends badly or yields nothing, in two
// looks: styled (the white header style) for most screens, and plain (the toolkit's
// default style) for the screens that draw on the toolkit's defaults. The plain views
// carry the names of their styled twins in namespace `plain`; a screen uses one set or
// the other. Also the large message and the one-line text that fades out.
#include <QColor>
#include <QLabel>
#include <optional>

#include "ui/common/text_styles.h"
#include "ui/shell/status_texts.h"

namespace plexar {

enum class StatusLook { styled, plain };

// A centred, wrapped text, with side margins.
class StatusText : public QLabel {
    Q_OBJECT
public:
    // In the styled look: the white header style of `styles`, black where white does not
    // read on the page.
    StatusText(const QString& text, const TextStyles& styles, int sideMargin = 0, QWidget* parent = nullptr);
    // In the plain look.
    explicit StatusText(const QString& text, QWidget* parent = nullptr);
};

// A status text of fixed words.
template <const char* Words, StatusLook Look>
class FixedStatusText final : public StatusText {
public:
    explicit FixedStatusText(const TextStyles& styles, QWidget* parent = nullptr)
        requires(Look == StatusLook::styled)
        : StatusText(QString::fromUtf8(Words), styles, 0, parent)
    {
    }
    explicit FixedStatusText(QWidget* parent = nullptr)
        requires(Look == StatusLook::plain)
        : StatusText(QString::fromUtf8(Words), parent)
    {
    }
};

using ShowUnKnownStatus = FixedStatusText<status_texts::kUnknown, StatusLook::styled>;
using ShowErrorStatus = FixedStatusText<status_texts::kError, StatusLook::styled>;
using ShowAccessDeniedStatus = FixedStatusText<status_texts::kAccessDenied, StatusLook::styled>;
// Unsaved header changes keep the lines of a form hidden.
using ShowHeaderStatus = FixedStatusText<status_texts::kPendingHeader, StatusLook::styled>;

namespace plain {
using ShowUnKnownStatus = FixedStatusText<status_texts::kUnknown, StatusLook::plain>;
using ShowErrorStatus = FixedStatusText<status_texts::kError, StatusLook::plain>;
using ShowAccessDeniedStatus = FixedStatusText<status_texts::kAccessDenied, StatusLook::plain>;
using ShowHeaderStatus = FixedStatusText<status_texts::kPendingHeader, StatusLook::plain>;
}  // namespace plain

// A message in the styled look, with a margin of 32 on either side.
class ShowLargeMessage final : public StatusText {
    Q_OBJECT
public:
    ShowLargeMessage(const QString& message, const TextStyles& styles, QWidget* parent = nullptr);
};

// One line of text that fades out at its end where it does not fit. The style, when
// given, wins over the colour; without a style the text is in the normal style of
// `styles`, in the colour, else black at 26 % opacity.
class ShowText final : public QWidget {
    Q_OBJECT
public:
    ShowText(const QString& text, const TextStyles& styles, std::optional<DeviceTextStyle> style = std::nullopt,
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
