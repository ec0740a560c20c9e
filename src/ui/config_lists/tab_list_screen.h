#pragma once
// Every tab page as a list; a tap opens the page with its own title bar. The title bar
// "Tab List" has a search of the tab_header records.
#include <QWidget>
#include <vector>

#include "core/dashboard/tab_header.h"

class QVBoxLayout;

namespace plexar {

class CoreWorker;

class TabListScreen final : public QWidget {
    Q_OBJECT
public:
    explicit TabListScreen(CoreWorker& worker, QWidget* parent = nullptr);

    static constexpr const char* kTitle = "Tab List";

signals:
    // The list, or the card without tab pages, is shown.
    void tabsShown();

private:
    void showTabs(std::vector<TabHeader> headers);
    void searchTabs();
    void open(const TabHeader& header);

    CoreWorker& _worker;
    std::vector<TabHeader> _headers;
    QVBoxLayout* _body;
};

}  // namespace plexar
