#pragma once
// Draws a result row as a card: a rounded white box with the row's title on top and its
// first body lines below, in one fixed height so that long lists scroll smoothly.
#include <QStyledItemDelegate>

#include "core/session/readable_colors.h"

namespace plexar {

class ResultCardDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The cards lie on the surface of `scheme`.
    ResultCardDelegate(const ColorScheme& scheme, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    ShellColors _shell;
};

}  // namespace plexar
