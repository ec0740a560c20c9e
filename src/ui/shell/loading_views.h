#pragma once
// The views of a screen that waits: a spinner, bare or on a full-page card, with or
// without a message, with or without a screen frame around it. ShowCircularProgressIndicator
// comes in the two looks of the status views (the plain one in namespace `plain`).
#include <QScrollArea>
#include <QWidget>
#include <optional>

#include "core/session/color_schemes.h"
#include "core/util/device_details.h"

class QLabel;

namespace plexar {

class FullPageCard;
class ProgressRing;
class ScreenFrame;

// A scrollable page centred on a spinner: bare under an optional message, or as the top
// element of a full-page card.
class SpinnerPage : public QScrollArea {
    Q_OBJECT
public:
    FullPageCard* card() const;                         // none for a bare spinner
    QLabel* messageLabel() const { return _message; }   // none without a message
    ProgressRing* spinner() const { return _spinner; }

protected:
    explicit SpinnerPage(QWidget* parent);
    // The spinner under the message, when there is one, with a gap of 32 between them,
    // and `gapBelow` under the spinner; all centred on the page.
    void showBare(ProgressRing* spinner, const std::optional<QString>& message, const QMargins& messageMargins,
                  int gapBelow);
    // The spinner as the top element of a full-page card of that colour, without message.
    void showOnCard(ProgressRing* spinner, const QColor& cardColor, const DeviceDetails& device);

private:
    QLabel* _message = nullptr;
    ProgressRing* _spinner = nullptr;
};

// Without a message, a full-page card in the scheme's icon colour around a spinner; with
// one, the message over a spinner in that colour.
class ShowCircularProgressIndicator final : public SpinnerPage {
    Q_OBJECT
public:
    ShowCircularProgressIndicator(const std::optional<QString>& message, const DeviceDetails& device,
                                  const ColorScheme& scheme, QWidget* parent = nullptr);
};

namespace plain {

// A spinner in the palette's highlight colour; with a message, the message above it.
class ShowCircularProgressIndicator final : public SpinnerPage {
    Q_OBJECT
public:
    explicit ShowCircularProgressIndicator(const std::optional<QString>& message = std::nullopt,
                                           QWidget* parent = nullptr);
};

}  // namespace plain

// A frame titled "Loading..." over a centred spinner in the scheme's icon colour.
class CircularProgressIndicatorWithScaffold final : public QWidget {
    Q_OBJECT
public:
    CircularProgressIndicatorWithScaffold(const DeviceDetails& device, const ColorScheme& scheme,
                                          QWidget* parent = nullptr);

    ScreenFrame* frame() const { return _frame; }
    ProgressRing* spinner() const { return _spinner; }

private:
    ScreenFrame* _frame;
    ProgressRing* _spinner;
};

// A spinner on a full-page card of a generic colour picked at random (index 0 to 19),
// with a message; optionally in a screen frame on the same colour.
class RandomColourSpinnerCard : public QWidget {
    Q_OBJECT
public:
    int colorIndex() const { return _colorIndex; }
    FullPageCard* card() const { return _card; }
    ScreenFrame* frame() const { return _frame; }  // none without a title

protected:
    // Without a title the card fills the view; with one, a frame titled so holds it.
    RandomColourSpinnerCard(const QString& message, double spinnerStroke, const std::optional<QString>& title,
                            const DeviceDetails& device, QWidget* parent);

private:
    int _colorIndex;
    FullPageCard* _card;
    ScreenFrame* _frame = nullptr;
};

// "Preparing the application".
class ShowCircularProgressIndicatorFullPageCard final : public RandomColourSpinnerCard {
    Q_OBJECT
public:
    explicit ShowCircularProgressIndicatorFullPageCard(const DeviceDetails& device, QWidget* parent = nullptr);
};

// A frame titled `title` over a card that tells of history being analysed.
class ShowCircularProgressIndicatorWithScaffold final : public RandomColourSpinnerCard {
    Q_OBJECT
public:
    ShowCircularProgressIndicatorWithScaffold(const QString& title, const DeviceDetails& device,
                                              QWidget* parent = nullptr);
};

}  // namespace plexar
