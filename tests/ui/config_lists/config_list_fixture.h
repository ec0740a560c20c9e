#pragma once
// A fresh local store and a core worker for the configuration list screens, with a way
// to let their reads come back and to read the titles they list.
#include <QCoreApplication>
#include <QStringList>
#include <gtest/gtest.h>

#include "core/session/session.h"
#include "support/temp_dir.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/core_worker.h"
#include "ui/screen_navigation/navigation_list_tile.h"

namespace plexar::test {

class ConfigListFixture : public ::testing::Test {
protected:
    void settle()
    {
        worker.drain();
        QCoreApplication::processEvents();
    }
    static QStringList titles(const QWidget& screen)
    {
        QStringList found;
        for (const NavigationListTile* tile : screen.findChildren<NavigationListTile*>())
            found << tile->title();
        return found;
    }

    TempDir home;
    ScopedServices services{home.path()};
    CoreWorker worker{test::session()};
    test::TestScreens screens;
};

}  // namespace plexar::test
