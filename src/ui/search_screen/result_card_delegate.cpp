/*
 * Paints each row by hand from the model's roles: the display text is the title, the card lines
 * are the body, and the picked flag or the view's selection decides the fill. sizeHint reserves
 * the same height for each row, whatever it holds, and paint lays out its text from the top with
 * the same constants, so the two must be changed together.
 */
#include "ui/search_screen/result_card_delegate.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/common/argb_color.h"
#include "ui/common/shell_colors.h"
#include "ui/search_screen/result_rows_model.h"

namespace plexar {
namespace {

constexpr int kBodyLines = 3;
constexpr int kMargin = 6;
constexpr int kPadding = 8;
constexpr Argb kSelectedCard = 0xFFBFE6C0;  // light green
constexpr double kOutlineOpacity = 0.3;

}  // namespace

ResultCardDelegate::ResultCardDelegate(const ColorScheme& scheme, QObject* parent)
    : QStyledItemDelegate(parent), _shell(shellColors(scheme))
{
}

// A card lies on the scheme's surface, a marked one on light green; its title and lines
// take the surface's text colours, or colours that read on the green.
void ResultCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Half the margin lies above a card and half below, so two neighbours are 3 + 3 = 6 pixels
    // apart, the same as the gap at each side.
    const QRectF card = QRectF(option.rect).adjusted(kMargin, kMargin / 2.0, -kMargin, -kMargin / 2.0);
    QPainterPath outline;
    outline.addRoundedRect(card, 5, 5);
    const bool marked = (option.state & QStyle::State_Selected) || index.data(ResultRowsModel::PickedRole).toBool();
    const ShellColors& shell = _shell;
    const Argb fill = marked ? kSelectedCard : shell.surface;
    painter->fillPath(outline, toQColor(fill));
    painter->setPen(withOpacity(shell.surfaceCaption, kOutlineOpacity));
    painter->drawPath(outline);

    const QFontMetrics metrics(option.font);
    QRectF line = card.adjusted(kPadding, kPadding, -kPadding, 0);
    line.setHeight(metrics.height());
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(toQColor(readableOn(fill, shell.surfaceText, kTextContrast)));
    painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(index.data().toString(), Qt::ElideRight, int(line.width())));
    painter->setFont(option.font);
    painter->setPen(toQColor(readableShade(fill, shell.surfaceCaption, kTextContrast)));
    const QStringList lines = index.data(ResultRowsModel::CardLinesRole).toStringList();
    // Lines after the third are left out; a card with fewer keeps the empty space, as its height
    // is fixed.
    for (int i = 0; i < std::min<int>(kBodyLines, int(lines.size())); ++i) {
        line.translate(0, metrics.height());
        painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(lines[i], Qt::ElideRight, int(line.width())));
    }
    painter->restore();
}

QSize ResultCardDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // With a font height of 16 this is 16 * 4 + 2 * 8 + 6 = 86: paint takes 6 off for the margins,
    // and the remaining 80 hold four lines and the padding.
    const int height = QFontMetrics(option.font).height() * (1 + kBodyLines) + 2 * kPadding + kMargin;
    return {1, height};  // the view gives each card its whole width
}

}  // namespace plexar
