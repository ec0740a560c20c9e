#pragma once
// Saves a picture of a widget into the test output folder, for a person to look at.
#include <QDir>
#include <QString>
#include <QWidget>

namespace plexar::test {

inline bool saveScreenshot(QWidget& widget, const QString& name)
{
    const QString folder = QStringLiteral(PLEXAR_TEST_OUTPUT_DIR);
    QDir().mkpath(folder);
    return widget.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}  // namespace plexar::test
