#pragma once
// The "Application Defaults" screen: for every loaded back-end instance, one entry per
// default of its application. An entry opens the default's record form, where only the
// value can be edited. The entries are read on the core worker when the screen is first
// shown.
#include <QWidget>

#include <vector>

#include "core/admin/app_default_integrator.h"
#include "core/util/result.h"
#include "ui/common/screen_context.h"

class QStackedLayout;
class QVBoxLayout;

namespace plexar {

class AppDefaultListScreen final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kTitle = "Application Defaults";
    static constexpr const char* kNoDefaults = "No Default elements found";

    explicit AppDefaultListScreen(const ScreenContext& screens, QWidget* parent = nullptr);

signals:
    // The entries, or the card saying there are none, are on screen.
    void entriesShown();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showEntries(Result<std::vector<AppDefaultEntry>> entries);
    void showNoDefaults();
    // Replaces what the body shows.
    void showInBody(QWidget* content);
    void open(const AppDefaultEntry& entry);

    ScreenContext _screens;
    bool _requested = false;
    QStackedLayout* _body;
    std::vector<AppDefaultEntry> _entries;
};

}  // namespace plexar
