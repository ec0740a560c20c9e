#pragma once
// A header row that opens and closes a block of children with a short animation, on a
// click or, while the header has the keyboard focus (it is a stop of the Tab order), on
// Return or Space. The page storage, when given, keeps the open state while the tile is
// off screen.
#include <QColor>
#include <QList>
#include <QVariantAnimation>
#include <QWidget>
#include <functional>
#include <optional>

namespace plexar {

class PageStorage;
class TurningIcon;

struct QorExpansionTileFields {
    std::optional<double> headerHeight;   // 32 when none
    QWidget* title = nullptr;             // taken over
    std::function<void(bool)> onExpansionChanged;
    QList<QWidget*> children;             // taken over
    bool initiallyExpanded = false;
    PageStorage* pageStorage = nullptr;   // not owned
    QString storageKey;                   // the tile's place in the page storage
    std::optional<QColor> primaryColor;   // of the open tile; the palette's highlight when none
};

class QorExpansionTile final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAnimationMs = 200;
    static constexpr double kDefaultHeaderHeight = 32;

    explicit QorExpansionTile(QorExpansionTileFields fields, QWidget* parent = nullptr);

    bool isOpen() const { return _open; }
    // Whether the children are part of the tile (false once it has closed completely).
    bool showsChildren() const;
    QWidget* header() const { return _header; }
    QColor headerTextColor() const;
    QColor iconColor() const;
    // 0 when closed, 1 when open.
    double progress() const { return _progress; }

    // What a tap on the header, or Return or Space on it, does.
    void toggle();
    // Opens the tile at once, without unfolding and without telling of it: a new drawing of
    // a tile that was open.
    void showOpen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyProgress(double value);
    void readColors();
    void layoutBlock();

    QorExpansionTileFields _fields;
    bool _open = false;
    double _progress = 0;
    QVariantAnimation _controller;
    QWidget* _header;
    TurningIcon* _icon;
    QWidget* _clip;   // shows the block scaled in height
    QWidget* _block;  // the children in a column
    QColor _closedTextColor, _closedIconColor, _openColor;
};

}  // namespace plexar
