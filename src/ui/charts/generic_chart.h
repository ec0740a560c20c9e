#pragma once
// One configured chart as a card: a title row with a refresh button and an action menu
// (Hide, Edit, View Data) over the drawing its type picks. Its chart fields are read from
// the local store each time it is drawn or refreshed. Inside a tab it is the card alone;
// on its own it is a screen with the chart's name in the title bar.
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "core/definition/chart_field.h"
#include "core/definition/chart_header.h"
#include "core/definition/menu_path.h"
#include "core/util/json.h"
#include "core/util/result.h"
#include "ui/common/screen_context.h"

class QMenu;
class QVBoxLayout;

namespace plexar {

struct GenericChartInputs {
    ChartHeader chartHeader;
    Json rows = Json::array();
    bool insideTab = false;
    std::function<void(const ChartHeader&)> hide{};  // none: "Hide" does nothing
    std::shared_ptr<const MenuPath> chartMenuPath{};       // the chart_header table's; none: "Edit" does nothing
    std::shared_ptr<const MenuPath> dataMenuPath{};        // where the rows came from; none: "View Data" does nothing
};

class GenericChart final : public QWidget {
    Q_OBJECT
public:
    GenericChart(const ScreenContext& screens, GenericChartInputs inputs, QWidget* parent = nullptr);

    // The chart's name in capital words, cut to its first 30 characters.
    static QString titleText(const ChartHeader& header);
    // The text shown when the chart has no chart fields.
    static constexpr const char* kNoFields = "No default generic chart is defined for this module.";

    int drawnWidth() const { return _width; }
    int drawnHeight() const { return _height; }
    QMenu* actionMenu() const { return _menu; }
    // Reads the chart fields again and redraws the card.
    void refresh();

signals:
    // The card (or the text without fields) is shown after a read of the chart fields.
    void chartShown();

private:
    void showFields(Result<std::vector<ChartField>> read);
    void showInBody(QWidget* content);
    QWidget* card(const std::vector<ChartField>& fields);
    QWidget* titleRow();
    void edit();
    void viewData();

    ScreenContext _screens;
    GenericChartInputs _inputs;
    int _width;
    int _height;
    QVBoxLayout* _body;
    QMenu* _menu;
};

}  // namespace plexar
