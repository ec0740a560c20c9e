/*
 * Draws a result row as a rounded card with a bold title and up to three body lines, each elided
 * to the card's width. Both methods share the margin, padding and line count, so a change to one
 * must be matched in the other.
 */
#include "ui/search/result_card_delegate.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/search/result_rows_model.h"

namespace plexar {
namespace {

constexpr int kBodyLines = 3;
constexpr int kMargin = 6;
constexpr int kPadding = 8;
const QColor kSelectedCard(191, 230, 192);  // light green

}  // namespace

void ResultCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Half the margin above and below adds up to a full 6 between neighbouring cards.
    const QRectF card = QRectF(option.rect).adjusted(kMargin, kMargin / 2.0, -kMargin, -kMargin / 2.0);
    QPainterPath outline;
    outline.addRoundedRect(card, 5, 5);
    // Rows picked through the model are coloured like rows selected in the view.
    const bool marked = (option.state & QStyle::State_Selected) || index.data(ResultRowsModel::PickedRole).toBool();
    painter->fillPath(outline, marked ? kSelectedCard : QColor(Qt::white));
    painter->setPen(QColor(0xDD, 0xDD, 0xDD));
    painter->drawPath(outline);

    const QFontMetrics metrics(option.font);
    QRectF line = card.adjusted(kPadding, kPadding, -kPadding, 0);
    line.setHeight(metrics.height());
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(QColor(0x21, 0x21, 0x21));
    painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(index.data().toString(), Qt::ElideRight, int(line.width())));
    painter->setFont(option.font);
    painter->setPen(QColor(0x61, 0x61, 0x61));
    const QStringList lines = index.data(ResultRowsModel::CardLinesRole).toStringList();
    // Further lines are dropped; missing ones leave blank space.
    for (int i = 0; i < std::min<int>(kBodyLines, int(lines.size())); ++i) {
        line.translate(0, metrics.height());
        painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(lines[i], Qt::ElideRight, int(line.width())));
    }
    painter->restore();
}

QSize ResultCardDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // The row's data plays no part, so all cards are equally high. With a font height of 16 this
    // is 64 + 16 + 6 = 86, of which the card takes 80.
    const int height = QFontMetrics(option.font).height() * (1 + kBodyLines) + 2 * kPadding + kMargin;
    return {1, height};  // the view gives each card its whole width
}

}  // namespace plexar
