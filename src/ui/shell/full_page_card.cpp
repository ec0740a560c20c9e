/*
 * Builds a scroll area that holds one centred card with a top element and an optional message, and
 * a second widget that puts such a card in a frame with a title. The card colour is settled first,
 * in the member initializers, and the content colour, the fill and the styles derive from it. The
 * plain form leaves the page as its background and fits the words to it; the other fills card and
 * page and writes in white. Sizes are computed once from the device's metrics at construction.
 */
#include "ui/shell/full_page_card.h"

#include <QFrame>
#include <QLabel>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include "core/form/form_screen_utils.h"
#include "core/session/readable_colors.h"
#include "core/util/string_extension.h"
#include "ui/common/argb_color.h"
#include "ui/common/material_icons.h"
#include "ui/common/progress_ring.h"
#include "ui/common/widgets/screen_metrics.h"
#include "ui/shell/screen_frame.h"

namespace plexar {
namespace {

constexpr int kCardColorCount = 8;

// A plain card's icon and message stand on the page: in the card's colour where it reads
// there, else in the shade of it that does, in every scheme.
QColor readableOnPage(const QColor& colour, const QWidget& card)
{
    // Read once while the card is built; a later change of the palette does not recolour its
    // words.
    const Argb page = card.palette().color(QPalette::Window).rgba();
    return QColor::fromRgba(readableShade(page, drawnOver(colour.rgba(), page), kTextContrast));
}

QString cardStyle(const std::optional<QColor>& fill)
{
    // The selector names the frame, so the labels inside take neither its border nor its fill. The
    // border is black at an alpha of 31 of 255, about 12 percent.
    return QStringLiteral("#fullPageCard { border: 1px solid rgba(0, 0, 0, 31); border-radius: 5px; background: %1; }")
        .arg(fill ? fill->name(QColor::HexArgb) : QStringLiteral("transparent"));
}

}  // namespace

// The icon colour wins over the index, and the index over chance: a red icon colour with index 3
// gives red. With neither, bounded(8) yields an index from 0 to 7, so two such cards may differ.
QColor FullPageCard::cardColorFor(std::optional<QColor> iconColor, std::optional<int> colorIndex)
{
    if (iconColor)
        return *iconColor;
    const int index = colorIndex ? *colorIndex : QRandomGenerator::global()->bounded(kCardColorCount);
    return toQColor(FormScreenUtils::getBackGroundColor(index));
}

FullPageCard::FullPageCard(FullPageCardFields fields, const DeviceDetails& device, QWidget* parent)
    : QScrollArea(parent), _cardColor(cardColorFor(fields.iconColor, fields.colorIndex)), _plain(fields.plainCard)
{
    const ScreenMetrics metrics = ScreenMetrics::of(device);
    const QColor contentColor = _plain ? readableOnPage(_cardColor, *this) : QColor(Qt::white);
    // The card with background carries white words: its colour darkens where they would not read.
    const QColor fill = toQColor(fillUnderWhiteText(_cardColor.rgba()));

    auto* area = new QWidget;
    area->setObjectName(QStringLiteral("fullPageArea"));
    // At a height of 1000 the area of a plain card is at least 700 high, that of a filled one
    // 1000.
    area->setMinimumSize(qRound(metrics.width), qRound(metrics.height * (_plain ? 0.7 : 1.0)));
    if (!_plain) {
        // The page repeats the card's fill at 60 percent opacity, so the card still stands out
        // from it.
        QColor pageFill = fill;
        pageFill.setAlphaF(0.6F);
        area->setStyleSheet(QStringLiteral("#fullPageArea { background: %1; }").arg(pageFill.name(QColor::HexArgb)));
    }

    _card = new QFrame;
    _card->setObjectName(QStringLiteral("fullPageCard"));
    _card->setStyleSheet(cardStyle(_plain ? std::nullopt : std::optional<QColor>(fill)));
    _card->setFixedWidth(qRound(metrics.width * 0.4));
    auto* column = new QVBoxLayout(_card);
    column->setContentsMargins(32, 0, 32, 0);
    column->setSpacing(0);
    _top = makeTopElement(fields, contentColor, metrics.fontUnit);
    column->addWidget(_top, 0, Qt::AlignHCenter);
    column->addSpacing(qRound(_plain ? metrics.height * 0.07 : 32));
    if (fields.message) {
        _message = new QLabel(*fields.message);
        _message->setWordWrap(true);
        _message->setAlignment(Qt::AlignCenter);
        QFont font = _message->font();
        // setPixelSize needs a value above 0, so a very small unit is raised to 1.
        font.setPixelSize(qMax(1, qRound(metrics.units(18))));
        font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
        _message->setFont(font);
        _message->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(contentColor.name(QColor::HexArgb)));
        column->addWidget(_message);
    }

    auto* outer = new QVBoxLayout(area);
    // At a height of 1000 a plain card gets 14 above and 0 below, a filled one 100 and 200, which
    // moves it above the middle.
    const int side = qRound(metrics.units(32));
    outer->setContentsMargins(side, qRound(metrics.height * (_plain ? 0.014 : 0.1)), side,
                              _plain ? 0 : qRound(metrics.height * 0.2));
    outer->addWidget(_card, 0, Qt::AlignCenter);

    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    // Comes after the layout is in place, as a scroll area expects, and hands the area over to it.
    // The area fills the viewport but keeps its minimum size, so a lower viewport scrolls
    // vertically.
    setWidget(area);
}

// Takes the first that is set: the caller's widget, then the icon, else a progress ring. The
// constructor adds the result to the column, which makes it a child of the card, so one topChild
// cannot serve two cards.
QWidget* FullPageCard::makeTopElement(const FullPageCardFields& fields, const QColor& color, double fontUnit)
{
    if (fields.topChild) {
        // A text on top takes the card's colour for words, as the message does.
        QPalette colours = fields.topChild->palette();
        colours.setColor(QPalette::WindowText, color);
        fields.topChild->setPalette(colours);
        return fields.topChild;
    }
    if (fields.icon) {
        auto* icon = new QLabel;
        const int size = qMax(1, qRound(128 * fontUnit));
        icon->setFont(MaterialIcons::font(size));
        // A name without a glyph leaves the label empty; the ring does not step in.
        if (const auto glyph = MaterialIcons::character(*fields.icon))
            icon->setText(QString(*glyph));
        icon->setAlignment(Qt::AlignCenter);
        icon->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color.name(QColor::HexArgb)));
        icon->setObjectName(QStringLiteral("fullPageCardIcon"));
        return icon;
    }
    return new ProgressRing(color, kThickRingStroke);
}

FullPageCardWithScaffold::FullPageCardWithScaffold(const std::optional<QString>& title, FullPageCardFields fields,
                                                   const DeviceDetails& device, const GlobalSettings& settings,
                                                   QWidget* parent)
    : QWidget(parent)
{
    fields.colorIndex.reset();  // the framed card knows no colour index
    _card = new FullPageCard(std::move(fields), device);
    // The title is tested first because the conversion dereferences it. A missing title and one
    // that isNotNull turns down both lead to kDefaultTitle.
    const bool hasTitle = title && StringExtension::isNotNull(title->toStdString());
    _frame = new ScreenFrame(hasTitle ? *title : QString::fromUtf8(kDefaultTitle),
                             FormScreenUtils::headerBackGround(settings), 5 * device.defaultFontSize,
                             toQColor(colorSchemeNamed(settings.selectedColorSchemeName()).headerText), _card, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_frame);
}

// Gives the title the frame shows, which is the default one when the constructor got none.
QString FullPageCardWithScaffold::title() const
{
    return _frame->title();
}

}  // namespace plexar
