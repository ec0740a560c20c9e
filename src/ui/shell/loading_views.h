#pragma once
// Styled loading views: spinners alone, on a full-page card or in a screen frame.
#include <QScrollArea>
#include <QWidget>
#include <optional>

#include "core/state/color_schemes.h"
#include "core/util/device_details.h"

class QLabel;

namespace plexar {

class FullPageCard;
class ProgressRing;
class ScreenFrame;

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

// Without a message, a full-page card in the scheme's icon colour around a spinner; with
// one, the message over a spinner.
class ShowCircularProgressIndicator final : public QScrollArea {
    Q_OBJECT
public:
    ShowCircularProgressIndicator(const std::optional<QString>& message, const DeviceDetails& device,
                                  const ColorScheme& scheme, QWidget* parent = nullptr);

    FullPageCard* card() const { return _card; }        // none with a message
    QLabel* messageLabel() const { return _message; }   // none without a message
    ProgressRing* spinner() const { return _spinner; }

private:
    FullPageCard* _card = nullptr;
    QLabel* _message = nullptr;
    ProgressRing* _spinner = nullptr;
};

// A full-page card of a random generic colour: "Preparing the application".
class ShowCircularProgressIndicatorFullPageCard final : public QWidget {
    Q_OBJECT
public:
    explicit ShowCircularProgressIndicatorFullPageCard(const DeviceDetails& device, QWidget* parent = nullptr);

    int colorIndex() const { return _colorIndex; }
    FullPageCard* card() const { return _card; }

private:
    int _colorIndex;
    FullPageCard* _card;
};

// A frame titled `title` on a random generic colour over a full-page card of that colour
// that tells of history being analysed.
class ShowCircularProgressIndicatorWithScaffold final : public QWidget {
    Q_OBJECT
public:
    ShowCircularProgressIndicatorWithScaffold(const QString& title, const DeviceDetails& device,
                                              QWidget* parent = nullptr);

    int colorIndex() const { return _colorIndex; }
    ScreenFrame* frame() const { return _frame; }
    FullPageCard* card() const { return _card; }

private:
    int _colorIndex;
    FullPageCard* _card;
    ScreenFrame* _frame;
};

}  // namespace plexar
