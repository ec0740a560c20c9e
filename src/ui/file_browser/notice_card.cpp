/*
 * Builds a centred card of icon, message and buttons, and the coloured icon buttons used on it and
 * beside it. Callers make the buttons and connect them first, then pass them to the card, which
 * becomes their parent.
 */
#include "ui/file_browser/notice_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/session/color_schemes.h"
#include "ui/common/material_icons.h"
#include "ui/dialogs/dialog_frame.h"

namespace plexar {
namespace {

constexpr int kIconSize = 64;
constexpr int kButtonGap = 16;

}  // namespace

NoticeCard::NoticeCard(const QString& message, const QList<QPushButton*>& buttons, QWidget* parent,
                       const QString& icon)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("noticeCard"));
    // The selector names the card alone: QLabel is a QFrame too, and a rule for QFrame would put
    // borders around the icon and the message.
    setStyleSheet(QStringLiteral("#noticeCard { background: white; border: 1px solid #e0e0e0; border-radius: 8px; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    auto* picture = new QLabel(this);
    picture->setPixmap(MaterialIcons::icon(icon, QColor(0, 0, 0, 115), kIconSize).pixmap(kIconSize));
    column->addWidget(picture, 0, Qt::AlignHCenter);
    auto* text = new QLabel(message, this);
    text->setObjectName(QStringLiteral("noticeMessage"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
    auto* row = new QHBoxLayout;
    row->setSpacing(kButtonGap);
    // Equal stretches on both sides keep the buttons centred.
    row->addStretch();
    for (QPushButton* button : buttons)
        row->addWidget(button);
    row->addStretch();
    // Joining the card's layout makes the buttons children of the card, which deletes them with
    // itself.
    column->addLayout(row);
}

QString NoticeCard::message() const
{
    // Finds the label by the name given in the constructor, so the two names must change together.
    return findChild<QLabel*>(QStringLiteral("noticeMessage"))->text();
}

QPushButton* fileButton(const QString& text, const QString& icon, const ColorScheme& scheme, QWidget* parent)
{
    QPushButton* button = DialogFrame::colouredButton(text, scheme.headerBg, parent);
    button->setIcon(MaterialIcons::icon(icon, Qt::white, 18));
    return button;
}

}  // namespace plexar
