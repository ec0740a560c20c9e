#pragma once
// One tab page: its blocks (module buttons, charts, message tiles, saved queries, reports)
// laid out region by region — the full-width regions each on a row of their own, a left
// and a right region side by side on a window wider than 600 — under a settings button
// that opens the page's record for editing. The page is read anew every time the screen
// is built.
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/dashboard/tab_page.h"
#include "core/util/device_details.h"
#include "ui/common/screen_context.h"

class QStackedLayout;
class QToolButton;

namespace plexar {

struct TabScreenInputs {
    std::optional<std::int64_t> tabHeaderId{};
    std::optional<AppInstance> appInstance{};
    std::optional<TabHeader> tabHeader{};
    std::optional<bool> showAppBar{};  // none counts as true
};

// What one read of the page gives: its blocks, and the page's header (loaded by id when
// the screen was given none).
struct LoadedTabPage {
    Result<std::vector<TabBlock>> blocks;
    std::optional<TabHeader> tabHeader;
};

class TabScreen final : public QWidget {
    Q_OBJECT
public:
    TabScreen(const ScreenContext& screens, const TabScreenInputs& inputs, QWidget* parent = nullptr);

    static constexpr const char* kNoDataFound = kTabNoDataFound;

    // The tab name, "Tab" without a header.
    QString title() const { return _title; }
    // The regions in the order they are laid out, once the page is read.
    QList<QWidget*> regions() const { return _regions; }
    // The block widgets of a region, in line order.
    static QList<QWidget*> blocksOf(const QWidget* region);
    QToolButton* configureButton() const { return _configure; }
    // Opens the page's tab_header record in the local form.
    void configure();

signals:
    // The page, or the card of a failed read, is shown.
    void pageShown();

private:
    void showPage(LoadedTabPage loaded);
    QWidget* pageBody(const std::vector<TabBlock>& blocks);
    QWidget* blockWidget(const TabBlock& block, const DeviceDetails& device);

    ScreenContext _screens;
    TabScreenInputs _inputs;  // the header once the page is read
    QString _title;
    QStackedLayout* _pages;
    QList<QWidget*> _regions;
    QToolButton* _configure = nullptr;
};

}  // namespace plexar
