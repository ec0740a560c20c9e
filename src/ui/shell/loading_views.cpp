/*
 * Builds each waiting view entirely in its constructor: a ring is made first, then placed either
 * in a plain column or as the top element of a full-page card. The two scroll pages go through
 * showBare or showOnCard, which record the ring for spinner(). The framed views hand their
 * finished body to loadingFrame and stretch the result over themselves with fillWith. Widgets
 * start without a parent and gain an owner when a layout, card, frame or scroll area takes them.
 */
#include "ui/shell/loading_views.h"

#include <QLabel>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include "core/form/form_screen_utils.h"
#include "ui/common/argb_color.h"
#include "ui/common/progress_ring.h"
#include "ui/common/widgets/screen_metrics.h"
#include "ui/shell/full_page_card.h"
#include "ui/shell/screen_frame.h"

namespace plexar {
namespace {

constexpr int kLoadingColorCount = 20;
constexpr int kMessageGap = 32;

// A spinner whose arc is the colour at 60 % opacity on a white track.
ProgressRing* spinnerOnWhite(double strokeWidth, Argb color)
{
    // The ring takes a whole stroke width, so a scaled one is rounded: 7.6 becomes 8.
    return new ProgressRing(withOpacity(color, 0.6), qRound(strokeWidth), QColor(Qt::white));
}

// The app bar of a waiting screen on `fill`, twice the default font size high.
ScreenFrame* loadingFrame(const QString& title, Argb fill, const QColor& titleColor, const DeviceDetails& device,
                          QWidget* body)
{
    return new ScreenFrame(title, BoxFill{std::nullopt, 1, fill}, 2 * device.defaultFontSize, titleColor, body);
}

// The owner must not have a layout yet, since a widget accepts only one. Adding the child to it
// also makes the owner its parent.
void fillWith(QWidget* owner, QWidget* child)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
}

}  // namespace

SpinnerPage::SpinnerPage(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // The page must grow with the viewport; at its own preferred size the stretches in showBare
    // would have no spare height to share, and nothing would be centred.
    setWidgetResizable(true);
}

FullPageCard* SpinnerPage::card() const
{
    // showBare installs a plain QWidget, so the cast gives null there; only showOnCard makes the
    // scroll area's widget a card.
    return qobject_cast<FullPageCard*>(widget());
}

void SpinnerPage::showBare(ProgressRing* spinner, const std::optional<QString>& message,
                           const QMargins& messageMargins, int gapBelow)
{
    _spinner = spinner;
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->addStretch(1);
    if (message) {
        _message = new QLabel(*message);
        _message->setAlignment(Qt::AlignCenter);
        _message->setWordWrap(true);
        _message->setContentsMargins(messageMargins);
        column->addWidget(_message);
        column->addSpacing(kMessageGap);
    }
    column->addWidget(_spinner, 0, Qt::AlignHCenter);
    // The gap counts as part of the centred block, so 32 below the spinner lifts the visible part
    // 16 above the middle, while 0 leaves it centred.
    column->addSpacing(gapBelow);
    column->addStretch(1);
    // The scroll area takes ownership here. The layout has to be in place before this call, or the
    // page would not show.
    setWidget(page);
}

void SpinnerPage::showOnCard(ProgressRing* spinner, const QColor& cardColor, const DeviceDetails& device)
{
    _spinner = spinner;
    setWidget(new FullPageCard({.iconColor = cardColor, .topChild = spinner}, device));
}

ShowCircularProgressIndicator::ShowCircularProgressIndicator(const std::optional<QString>& message,
                                                             const DeviceDetails& device, const ColorScheme& scheme,
                                                             QWidget* parent)
    : SpinnerPage(parent)
{
    // Presence decides, not content: an optional holding an empty string still gives the bare
    // page.
    if (message)
        showBare(new ProgressRing(toQColor(scheme.icon), kThickRingStroke), message, {32, 16, 32, 16}, kMessageGap);
    else
        showOnCard(spinnerOnWhite(kThickRingStroke, scheme.headerBg), toQColor(scheme.icon), device);
}

plain::ShowCircularProgressIndicator::ShowCircularProgressIndicator(const std::optional<QString>& message,
                                                                    QWidget* parent)
    : SpinnerPage(parent)
{
    showBare(new ProgressRing(palette().color(QPalette::Highlight), kThickRingStroke), message, {}, 0);
}

CircularProgressIndicatorWithScaffold::CircularProgressIndicatorWithScaffold(const DeviceDetails& device,
                                                                             const ColorScheme& scheme,
                                                                             QWidget* parent)
    : QWidget(parent), _spinner(new ProgressRing(toQColor(scheme.icon), kThickRingStroke))
{
    auto* body = new QWidget;
    auto* centre = new QVBoxLayout(body);
    centre->addWidget(_spinner, 0, Qt::AlignCenter);
    _frame = loadingFrame(QStringLiteral("Loading..."), scheme.headerBg, toQColor(scheme.headerText), device, body);
    fillWith(this, _frame);
}

RandomColourSpinnerCard::RandomColourSpinnerCard(const QString& message, double spinnerStroke,
                                                 const std::optional<QString>& title, const DeviceDetails& device,
                                                 QWidget* parent)
    : QWidget(parent), _colorIndex(QRandomGenerator::global()->bounded(kLoadingColorCount))
{
    // The colour is looked up once, so that the arc, the card and the bar all derive from the same
    // random index.
    const Argb color = FormScreenUtils::getBackGroundColor(_colorIndex);
    _card = new FullPageCard({.message = message,
                              .iconColor = toQColor(color),
                              .colorIndex = _colorIndex,
                              .topChild = spinnerOnWhite(spinnerStroke, color)},
                             device);
    if (title)  // white words on the bar, as on the card: the colour darkens where they would not read
        _frame = loadingFrame(*title, fillUnderWhiteText(color), QColor(Qt::white), device, _card);
    // _frame is still null when there was no title, and the card then fills the view itself. The
    // cast gives both branches the common type QWidget*.
    fillWith(this, _frame ? static_cast<QWidget*>(_frame) : _card);
}

ShowCircularProgressIndicatorFullPageCard::ShowCircularProgressIndicatorFullPageCard(const DeviceDetails& device,
                                                                                     QWidget* parent)
    : RandomColourSpinnerCard(QStringLiteral("Preparing the application"), kThickRingStroke, std::nullopt, device, parent)
{}

ShowCircularProgressIndicatorWithScaffold::ShowCircularProgressIndicatorWithScaffold(const QString& title,
                                                                                     const DeviceDetails& device,
                                                                                     QWidget* parent)
    : RandomColourSpinnerCard(QStringLiteral("Analyzing history and preparing new data sets..."),
                              ScreenMetrics::of(device).units(8), title, device, parent)
{}

}  // namespace plexar
