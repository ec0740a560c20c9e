#include "ui/dialogs/message_list_dialog.h"

#include <QAbstractTextDocumentLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextFrame>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/util/argb.h"

namespace plexar {
namespace {

constexpr int kPreferredWidth = 720;

// A box of the list's own colours, so that its text reads in every scheme.
QTextFrameFormat entryFormat(const QPalette& colours)
{
    QTextFrameFormat box;
    box.setBorder(1);
    box.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    box.setBorderBrush(QColor(0xBD, 0xBD, 0xBD));
    box.setBackground(colours.color(QPalette::Base));
    box.setPadding(8);
    box.setBottomMargin(4);
    return box;
}

}  // namespace

MessageListDialog::MessageListDialog(const QString& title, const QStringList& messages, const QString& noMessages,
                                     QWidget* parent)
    : DialogFrame(parent), _list(new QTextBrowser(this)), _ok(colouredButton(QStringLiteral("Ok"), kGreen, this))
{
    addTitle(title);
    _list->setObjectName(QStringLiteral("messages"));
    _list->setOpenLinks(false);
    _list->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);  // a path or a token breaks too
    QTextCursor cursor(_list->document());
    if (messages.isEmpty())
        cursor.insertText(noMessages);
    for (const QString& message : messages) {
        _entries.append(cursor.insertFrame(entryFormat(_list->palette())));
        cursor.insertText(message);
        cursor.movePosition(QTextCursor::End);  // out of the box, below it
    }
    body()->addWidget(_list, 1);
    body()->addWidget(_ok, 0, Qt::AlignRight);
    connect(_ok, &QPushButton::clicked, this, &QDialog::accept);
    // Laid out again (another width, another font), the list still ends on the newest.
    connect(_list->verticalScrollBar(), &QScrollBar::rangeChanged, this, &MessageListDialog::showNewest);
    _ok->setDefault(true);
}

QList<QRectF> MessageListDialog::entryRects() const
{
    QList<QRectF> rects;
    const QPointF scrolled(_list->horizontalScrollBar()->value(), _list->verticalScrollBar()->value());
    for (QTextFrame* entry : _entries)
        rects << _list->document()->documentLayout()->frameBoundingRect(entry).translated(-scrolled);
    return rects;
}

void MessageListDialog::showEvent(QShowEvent* event)
{
    DialogFrame::showEvent(event);
    fitToScreen();
    showNewest();
}

// As wide as the screen allows up to the preferred width; as tall as the messages need,
// at most as tall as the screen's free area; centred over the parent's window, inside
// that area.
void MessageListDialog::fitToScreen()
{
    const QWidget* anchor = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* shownOn = anchor ? anchor->screen() : screen();
    if (!shownOn)
        return;
    const QRect area = shownOn->availableGeometry().adjusted(kScreenMargin, kScreenMargin, -kScreenMargin,
                                                              -kScreenMargin);
    const int width = std::min(kPreferredWidth, area.width());
    resize(width, std::min(height(), area.height()));
    layout()->activate();
    const int around = height() - _list->viewport()->height();  // title, button, margins, the list's frame
    const int needed = around + int(std::ceil(_list->document()->size().height()));
    resize(width, std::clamp(needed, std::min(minimumSizeHint().height(), area.height()), area.height()));
    const QPoint centre = anchor ? anchor->frameGeometry().center() : area.center();
    const QRect placed(centre - QPoint(this->width() / 2, this->height() / 2), size());
    move(std::clamp(placed.left(), area.left(), std::max(area.left(), area.right() + 1 - this->width())),
         std::clamp(placed.top(), area.top(), std::max(area.top(), area.bottom() + 1 - this->height())));
}

void MessageListDialog::showNewest()
{
    _list->verticalScrollBar()->setValue(_list->verticalScrollBar()->maximum());
}

}  // namespace plexar
