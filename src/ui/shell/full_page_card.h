#pragma once
// The full-page message card: a card with an icon (or any other top element) and a
// message, either plain or on a page filled with the card's colour.
#include <QColor>
#include <QScrollArea>
#include <optional>

#include "core/session/color_schemes.h"
#include "core/session/global_settings.h"
#include "core/util/device_details.h"

class QFrame;
class QLabel;

namespace plexar {

class ScreenFrame;

struct FullPageCardFields {
    std::optional<QString> message{};
    std::optional<QString> icon{};     // a Material icon name; shown when there is no top child
    std::optional<QColor> iconColor{};  // the card colour
    std::optional<int> colorIndex{};    // picks a generic colour when there is no icon colour
    QWidget* topChild = nullptr;       // taken over; shown instead of the icon
    bool plainCard = false;            // a bordered card without fill
};

class FullPageCard final : public QScrollArea {
    Q_OBJECT
public:
    FullPageCard(FullPageCardFields fields, const DeviceDetails& device, QWidget* parent = nullptr);

    // The icon colour, else the generic colour of the index, else one of the first eight
    // generic colours chosen anew for every card.
    static QColor cardColorFor(std::optional<QColor> iconColor, std::optional<int> colorIndex);

    QColor cardColor() const { return _cardColor; }
    bool isPlain() const { return _plain; }
    QFrame* card() const { return _card; }
    QWidget* topElement() const { return _top; }
    QLabel* messageLabel() const { return _message; }  // none without a message

private:
    QWidget* makeTopElement(const FullPageCardFields& fields, const QColor& color, double fontUnit);

    QColor _cardColor;
    bool _plain;
    QFrame* _card = nullptr;
    QWidget* _top = nullptr;
    QLabel* _message = nullptr;
};

// A screen frame whose app bar shows the title ("Qorvane Plexar" when the title is unset)
// over a full-page card, in the header background and scheme the settings name.
class FullPageCardWithScaffold final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kDefaultTitle = "Qorvane Plexar";

    FullPageCardWithScaffold(const std::optional<QString>& title, FullPageCardFields fields,
                             const DeviceDetails& device, const GlobalSettings& settings, QWidget* parent = nullptr);

    QString title() const;
    FullPageCard* card() const { return _card; }

private:
    ScreenFrame* _frame;
    FullPageCard* _card;
};

}  // namespace plexar
