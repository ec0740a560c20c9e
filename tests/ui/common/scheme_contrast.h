#pragma once
// What the contrast tests share: each colour scheme applied as a change of the settings
// does, a window pictured at a size, and the measures of what the picture shows. Every
// text a widget draws (a label, a button's or a tab's words, an input's text or
// placeholder, a choice, a painted line, a group's or a column's title) reaches 4.5:1
// against what it is drawn on, 3:1 when it is large; every icon (an icon label, an icon
// button, a tile's or a tab's icon) and the edge of every input, drop-down and switch
// reaches 3:1, and so does the edge of every button drawn as a shape against what it
// stands on; a button's words read so under the pointer, pressed and disabled too.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QRegularExpression>
#include <QStyle>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "core/session/readable_colors.h"
#include "core/session/session.h"
#include "support/drawn_contrast.h"
#include "support/instance_fixture.h"
#include "support/settings_setup.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_settings.h"
#include "ui/dashboard_screens/tile_button.h"
#include "ui/field_widgets/toggle_switch.h"
#include "ui/shell/status_views.h"

namespace plexar::test {

// Large text (24 pixels, or 18.66 bold) reads at 3:1.
inline constexpr double kLargeTextContrast = 3.0;

inline double textMinimum(const QFont& font)
{
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
    const bool large = pixels >= 24 || (pixels >= 18.66 && font.weight() >= QFont::Bold);
    return large ? kLargeTextContrast : kTextContrast;
}

class SchemeContrast : public ::testing::Test {
protected:
    void TearDown() override { screens.parts.settings().update(GlobalSettings{}); }  // the program's own theme

    // The visible area of `widget` (or of `part` inside it) in the picture of `pictured`,
    // the window (or a dialog of its own) that holds it. Widgets scrolled out of sight,
    // even in part, have none.
    static QRect areaIn(const QWidget& pictured, const QWidget& widget, QRect part = {})
    {
        if (part.isNull())
            part = widget.rect();
        if (&pictured != &widget && !pictured.isAncestorOf(&widget))
            return {};
        if (!widget.visibleRegion().boundingRect().contains(part))
            return {};
        return QRect(widget.mapTo(&pictured, part.topLeft()), part.size());
    }
    QRect areaOf(const QWidget& widget, QRect part = {}) const { return areaIn(window, widget, part); }

    // Every kind must be seen at least once.
    void expectAtLeast(const QImage& image, const QRect& area, double minimum, const std::string& what)
    {
        if (area.isEmpty())
            return;
        ++measured[what];
        EXPECT_GE(test::drawnContrast(image, area), minimum) << what << " in " << scheme;
    }

    // Every text and icon that `root` and the widgets in it show, measured where it is
    // drawn in `image`, the picture of `pictured`; each kind is counted under its name.
    void expectReadable(const QImage& image, const QWidget& root, const QWidget& pictured)
    {
        const auto measure = [&](const QWidget& widget, QRect part, const char* kind, double minimum,
                                 const QString& text) {
            const QRect area = areaIn(pictured, widget, part);
            if (area.isEmpty())
                return;
            ++measured[kind];
            EXPECT_GE(test::drawnContrast(image, area), minimum)
                << kind << " \"" << text.toStdString() << "\" (" << widget.objectName().toStdString() << " of "
                << (widget.parentWidget() ? widget.parentWidget()->metaObject()->className() : "") << ") in "
                << scheme;
        };
        constexpr int kFrame = 3;
        QList<const QWidget*> widgets{&root};
        for (const QWidget* child : root.findChildren<QWidget*>())
            widgets << child;
        for (const QWidget* widget : widgets) {
            // A drop-down is measured whole; a part not in use shows no state a user reads.
            if (!widget->isVisibleTo(&pictured) || !widget->isEnabled() ||
                qobject_cast<const QComboBox*>(widget->parentWidget()))
                continue;
            const QRect inside = widget->rect().adjusted(kFrame, kFrame, -kFrame, -kFrame);
            const double textNeeds = textMinimum(widget->font());
            if (const auto* tile = qobject_cast<const TileButton*>(widget)) {
                measure(*tile, tile->iconRect(), "icon", kIconContrast, tile->iconName());
                measure(*tile, tile->labelRect(), "button", textNeeds, tile->text());
            } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
                if (!label->pixmap().isNull())
                    measure(*label, label->contentsRect(), "icon", kIconContrast, label->objectName());
                else if (!label->text().isEmpty())
                    measure(*label, label->contentsRect(), "label", textNeeds, label->text());
            } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
                if (!button->text().isEmpty())
                    measure(*button, inside, "button", textNeeds, button->text());
                else if (!button->icon().isNull())
                    measure(*button, button->rect(), "icon", kIconContrast, button->toolTip());
            } else if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
                if (!line->text().isEmpty())
                    measure(*line, inside, "input", textNeeds, line->text());
                else if (!line->placeholderText().isEmpty())
                    measure(*line, inside, "placeholder", textNeeds, line->placeholderText());
            } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) {
                if (!plain->toPlainText().isEmpty())
                    measure(*plain, inside, "input", textNeeds, plain->toPlainText());
            } else if (const auto* rich = qobject_cast<const QTextEdit*>(widget)) {
                if (!rich->toPlainText().isEmpty())
                    measure(*rich->viewport(), rich->viewport()->rect(), "text", textNeeds,
                            rich->toPlainText().left(40));
            } else if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
                const QRect words = inside.adjusted(0, 0, -box->height(), 0);
                if (!box->currentText().isEmpty())
                    measure(*box, words, "choice", textNeeds, box->currentText());
                else if (!box->placeholderText().isEmpty())
                    measure(*box, words, "placeholder", textNeeds, box->placeholderText());
            } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
                for (int index = 0; index < tabs->count(); ++index) {
                    const QRect tab = tabs->tabRect(index);
                    measure(*tabs, tab, "tab label", textNeeds, tabs->tabText(index));
                    // The icon leads the words, inside the tab's padding of 16.
                    const QSize icon = tabs->iconSize();
                    if (!tabs->tabIcon(index).isNull())
                        measure(*tabs, QRect(QPoint(tab.left() + 16, tab.center().y() - icon.height() / 2), icon),
                                "tab icon", kIconContrast, tabs->tabText(index));
                }
            } else if (const auto* text = qobject_cast<const ShowText*>(widget)) {
                if (!text->text().isEmpty())
                    measure(*text, text->rect(), "text line", textMinimum(text->style().font()), text->text());
            } else if (const auto* group = qobject_cast<const QGroupBox*>(widget); group && !group->title().isEmpty()) {
                QStyleOptionGroupBox option;
                option.initFrom(group);
                option.text = group->title();
                option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
                const QRect title =
                    group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
                measure(*group, title, "group title", textNeeds, group->title());
            } else if (const auto* header = qobject_cast<const QHeaderView*>(widget)) {
                for (int section = 0; section < header->count(); ++section) {
                    const QString title = header->model()->headerData(section, header->orientation()).toString();
                    if (header->isSectionHidden(section) || title.isEmpty())
                        continue;
                    const int at = header->sectionViewportPosition(section);
                    const QRect cell = header->orientation() == Qt::Horizontal
                                           ? QRect(at, 0, header->sectionSize(section), header->height())
                                           : QRect(0, at, header->width(), header->sectionSize(section));
                    measure(*header->viewport(), cell.adjusted(2, 2, -2, -2), "table header", textNeeds, title);
                }
            }
        }
    }
    void expectReadable(const QImage& image, const QWidget& root) { expectReadable(image, root, window); }

    // Every button of `root` that shows words read in each state a user meets it in,
    // pictured apart: under the pointer, pressed and disabled, its words reach what they
    // need on what that state draws. Each state is counted under its name.
    void expectEveryButtonStateReadable(QWidget& root)
    {
        constexpr int kFrame = 3;
        struct State {
            const char* name;
            std::function<void(QAbstractButton&, bool)> set;
        };
        const State states[] = {
            {"hovered button", [](QAbstractButton& b, bool on) { b.setAttribute(Qt::WA_UnderMouse, on); }},
            {"pressed button", [](QAbstractButton& b, bool on) { b.setDown(on); }},
            {"disabled button", [](QAbstractButton& b, bool on) { b.setEnabled(!on); }},
        };
        for (QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
            const QRect area = areaOf(*button);
            if (area.isEmpty() || !button->isVisibleTo(&window) || !button->isEnabled() || button->text().isEmpty())
                continue;
            const double needs = textMinimum(button->font());
            for (const State& state : states) {
                state.set(*button, true);
                button->style()->unpolish(button);  // a style sheet's state rules are read again
                button->style()->polish(button);
                button->repaint();
                const QImage image = window.grab().toImage();
                state.set(*button, false);
                button->style()->unpolish(button);
                button->style()->polish(button);
                ++measured[state.name];
                const QRect face = area.adjusted(kFrame, kFrame, -kFrame, -kFrame);
                EXPECT_GE(test::drawnContrast(image, face), needs)
                    << state.name << " \"" << button->text().toStdString() << "\" ("
                    << button->objectName().toStdString() << ") in " << scheme;
                if (scheme == "Black" || scheme == kDefaultColorSchemeName) {
                    const QString name = QStringLiteral("state_%1_%2_%3").arg(
                        QString::fromStdString(scheme), QString::fromLatin1(state.name).section(' ', 0, 0),
                        button->text().left(12).remove(QRegularExpression("[^A-Za-z]")));
                    image.copy(area.adjusted(-8, -8, 8, 8)).save(QStringLiteral(PLEXAR_TEST_OUTPUT_DIR "/") + name + ".png");
                }
            }
        }
    }

    // Whether `widget` is a button drawn as a shape of its own, a fill or a frame: a push
    // button or a tool button that is not flat. A flat one is its words or its icon,
    // measured as such; a disabled one is not in use; an input's own icon buttons are its
    // icons.
    static bool drawsButtonShape(const QWidget& widget)
    {
        if (!widget.isEnabled() || qobject_cast<const QLineEdit*>(widget.parentWidget()))
            return false;
        const auto* push = qobject_cast<const QPushButton*>(&widget);
        const auto* tool = qobject_cast<const QToolButton*>(&widget);
        return (push && !push->isFlat()) || (tool && !tool->autoRaise());
    }

    // Every input, drop-down and switch of `root` shows where it is, empty or not: its edge
    // (a switch: its shape) reaches 3:1 against what it stands on; so does the edge of every
    // button drawn as a shape. A frameless text (the message bar's) is no input.
    void expectControlsVisible(const QImage& image, const QWidget& root, const QWidget* pictured = nullptr)
    {
        if (!pictured)
            pictured = &window;
        for (const QWidget* widget : root.findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(pictured) || qobject_cast<const QComboBox*>(widget->parentWidget()))
                continue;
            const QRect area = areaIn(*pictured, *widget);
            if (area.isEmpty())
                continue;
            double contrast = 0;
            const char* kind = nullptr;
            const auto* line = qobject_cast<const QLineEdit*>(widget);
            const auto* text = qobject_cast<const QPlainTextEdit*>(widget);
            if ((line && line->hasFrame()) || (text && text->frameShape() != QFrame::NoFrame)) {
                kind = "input boundary";
                contrast = test::drawnBoundaryContrast(image, area);
            } else if (qobject_cast<const QComboBox*>(widget)) {
                kind = "choice boundary";
                contrast = test::drawnBoundaryContrast(image, area);
            } else if (qobject_cast<const ToggleSwitch*>(widget)) {
                kind = "switch";
                contrast = test::drawnShapeContrast(image, area);
            } else if (drawsButtonShape(*widget)) {
                kind = "button boundary";
                contrast = test::drawnBoundaryContrast(image, area);
            } else {
                continue;
            }
            ++measured[kind];
            EXPECT_GE(contrast, kIconContrast)
                << kind << " (" << widget->objectName().toStdString() << " \""
                << (qobject_cast<const QAbstractButton*>(widget)
                        ? qobject_cast<const QAbstractButton*>(widget)->text().toStdString()
                        : std::string())
                << "\" of " << widget->parentWidget()->metaObject()->className() << ") in " << scheme;
        }
    }

    // Each card's title and body lines, measured apart: the title is bold, the lines are not.
    void expectCardsReadable(const QImage& image, const QListView& list)
    {
        for (int row = 0; row < list.model()->rowCount(); ++row) {
            const QRect card = list.visualRect(list.model()->index(row, 0));
            const int line = list.fontMetrics().height();
            for (const auto& [top, kind] : {std::pair{0, "card title"}, std::pair{1, "card line"}}) {
                const QRect text(card.left() + 12, card.top() + 8 + top * line, card.width() / 2, line);
                const QRect area = areaOf(*list.viewport(), text);
                if (area.isEmpty())
                    continue;
                ++measured[kind];
                EXPECT_GE(test::drawnContrast(image, area), kTextContrast)
                    << kind << " of card " << row << " in " << scheme;
            }
        }
    }

    // Each cell of the table that shows a text, in the table's own colours.
    void expectCellsReadable(const QImage& image, const QTableView& table)
    {
        for (int row = 0; row < table.model()->rowCount(); ++row)
            for (int column = 0; column < table.model()->columnCount(); ++column) {
                const QModelIndex index = table.model()->index(row, column);
                if (table.isColumnHidden(column) || index.data().toString().isEmpty())
                    continue;
                const QRect area = areaOf(*table.viewport(), table.visualRect(index).adjusted(2, 2, -2, -2));
                if (area.isEmpty())
                    continue;
                ++measured["table cell"];
                EXPECT_GE(test::drawnContrast(image, area), kTextContrast)
                    << "cell \"" << index.data().toString().toStdString() << "\" in " << scheme;
            }
    }

    // Applies the scheme as a change of the settings does; gives the window's new content.
    QWidget* contentIn(const ColorScheme& each)
    {
        scheme = std::string(each.name);
        screens.parts.settings().update(test::settingsWith({{"SelectedColorSchemeName", scheme}}));
        return new QWidget(&window);
    }
    // The window's picture with the content shown at that size.
    QImage pictureOf(QWidget& content, QSize size)
    {
        content.resize(size);
        window.resize(size);
        window.show();
        content.show();
        worker.drain();
        QApplication::processEvents();
        return window.grab().toImage();
    }
    void settle()
    {
        for (int round = 0; round < 6; ++round) {
            worker.drain();
            QApplication::processEvents();
        }
    }
    // Every kind was measured in the scheme; the content goes.
    void done(QWidget* content, std::initializer_list<const char*> kinds)
    {
        for (const char* kind : kinds)
            EXPECT_GT(measured[kind], 0) << kind << " never shown in " << scheme;
        measured.clear();
        delete content;
        worker.drain();
        QApplication::processEvents();
    }

    test::InstanceHome home;
    CoreWorker worker{test::session()};
    test::TestScreens screens;
    QWidget window;
    std::string scheme;
    std::map<std::string, int> measured;
};

}  // namespace plexar::test
