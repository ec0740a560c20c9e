#include "ui/shell/loading_views.h"

#include <QLabel>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include "core/util/form_screen_utils.h"
#include "ui/common/argb_color.h"
#include "ui/common/progress_ring.h"
#include "ui/common/widgets/screen_metrics.h"
#include "ui/shell/full_page_card.h"
#include "ui/shell/screen_frame.h"

namespace plexar {
namespace {

constexpr int kStroke = 20;
constexpr int kRandomColorCount = 20;

// A spinner whose arc is the colour at 60 % opacity on a white track.
ProgressRing* spinnerOnWhite(double strokeWidth, Argb color)
{
    return new ProgressRing(withOpacity(color, 0.6), qRound(strokeWidth), QColor(Qt::white));
}

QWidget* stacked(QWidget* owner, QWidget* child)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
    return child;
}

}  // namespace

CircularProgressIndicatorWithScaffold::CircularProgressIndicatorWithScaffold(const DeviceDetails& device,
                                                                             const ColorScheme& scheme,
                                                                             QWidget* parent)
    : QWidget(parent), _spinner(new ProgressRing(toQColor(scheme.icon), kStroke))
{
    auto* body = new QWidget;
    auto* centre = new QVBoxLayout(body);
    centre->addWidget(_spinner, 0, Qt::AlignCenter);
    _frame = new ScreenFrame(QStringLiteral("Loading..."), BoxFill{std::nullopt, 1, scheme.headerBg},
                             2 * device.defaultFontSize, toQColor(scheme.headerText), body);
    stacked(this, _frame);
}

ShowCircularProgressIndicator::ShowCircularProgressIndicator(const std::optional<QString>& message,
                                                             const DeviceDetails& device, const ColorScheme& scheme,
                                                             QWidget* parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    if (!message) {
        _spinner = spinnerOnWhite(kStroke, scheme.headerBg);
        FullPageCardFields fields;
        fields.iconColor = toQColor(scheme.icon);
        fields.topChild = _spinner;
        _card = new FullPageCard(std::move(fields), device);
        setWidget(_card);
        return;
    }
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->addStretch(1);
    _message = new QLabel(*message);
    _message->setAlignment(Qt::AlignCenter);
    _message->setWordWrap(true);
    _message->setContentsMargins(32, 16, 32, 16);
    column->addWidget(_message);
    column->addSpacing(32);
    _spinner = new ProgressRing(toQColor(scheme.icon), kStroke);
    column->addWidget(_spinner, 0, Qt::AlignHCenter);
    column->addSpacing(32);
    column->addStretch(1);
    setWidget(page);
}

ShowCircularProgressIndicatorFullPageCard::ShowCircularProgressIndicatorFullPageCard(const DeviceDetails& device,
                                                                                     QWidget* parent)
    : QWidget(parent), _colorIndex(QRandomGenerator::global()->bounded(kRandomColorCount))
{
    const Argb color = FormScreenUtils::getBackGroundColor(_colorIndex);
    FullPageCardFields fields;
    fields.message = QStringLiteral("Preparing the application");
    fields.iconColor = toQColor(color);
    fields.colorIndex = _colorIndex;
    fields.topChild = spinnerOnWhite(kStroke, color);
    _card = new FullPageCard(std::move(fields), device);
    stacked(this, _card);
}

ShowCircularProgressIndicatorWithScaffold::ShowCircularProgressIndicatorWithScaffold(const QString& title,
                                                                                     const DeviceDetails& device,
                                                                                     QWidget* parent)
    : QWidget(parent), _colorIndex(QRandomGenerator::global()->bounded(kRandomColorCount))
{
    const Argb color = FormScreenUtils::getBackGroundColor(_colorIndex);
    FullPageCardFields fields;
    fields.message = QStringLiteral("Analyzing history and preparing new data sets...");
    fields.iconColor = toQColor(color);
    fields.colorIndex = _colorIndex;
    fields.topChild = spinnerOnWhite(ScreenMetrics::of(device).units(8), color);
    _card = new FullPageCard(std::move(fields), device);
    _frame = new ScreenFrame(title, BoxFill{std::nullopt, 1, color}, 2 * device.defaultFontSize, QColor(Qt::white),
                             _card);
    stacked(this, _frame);
}

}  // namespace plexar
