/*
 * Builds the scanning page's bar as a frame of fixed height holding a flat arrow button and the
 * title in one row. Connecting the button is left to the caller.
 */
#include "ui/scanner_view/scan_title_bar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "core/session/color_schemes.h"
#include "ui/common/argb_color.h"
#include "ui/common/material_icons.h"

namespace plexar {
namespace {

constexpr int kHeight = 56;
constexpr int kTitleSize = 20;

}  // namespace

QWidget* scanTitleBar(QWidget* parent, QToolButton** back, const ColorScheme& scheme)
{
    auto* bar = new QFrame(parent);
    bar->setFixedHeight(kHeight);
    // A child widget does not fill its background by default, so the palette colour set below
    // would not show without this.
    bar->setAutoFillBackground(true);
    QPalette background = bar->palette();
    background.setColor(QPalette::Window, toQColor(scheme.headerBg));
    bar->setPalette(background);
    *back = new QToolButton(bar);
    (*back)->setObjectName(QStringLiteral("scanBack"));
    (*back)->setAutoRaise(true);
    (*back)->setIcon(MaterialIcons::icon(QStringLiteral("arrow_back_ios_new"), toQColor(scheme.headerText), kIconPixelSize));
    (*back)->setIconSize({kIconPixelSize, kIconPixelSize});
    (*back)->setToolTip(QObject::tr("Back"));
    auto* title = new QLabel(QObject::tr("Scan"), bar);
    QFont font = title->font();
    font.setPixelSize(kTitleSize);
    title->setFont(font);
    // QColor::name() gives #rrggbb, so any alpha in the header text colour is dropped here.
    title->setStyleSheet(QStringLiteral("color: %1;").arg(toQColor(scheme.headerText).name()));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 0, 16, 0);
    row->addWidget(*back);
    // The stretch gives the title all spare width, which keeps the arrow at the left edge.
    row->addWidget(title, 1);
    return bar;
}

}  // namespace plexar
