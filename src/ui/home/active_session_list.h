#pragma once
// The sessions page of the home page: one row per login session of the run, each with a
// button that ends it (its token, OAuth client and headers go with it). A row opens its
// session's dashboard on a click, or on Return or Space when it has the focus: the way back
// to work without signing in again.
#include <QWidget>

#include <vector>

#include "core/session/session.h"
#include "ui/common/screen_context.h"

class QLabel;
class QVBoxLayout;

namespace plexar {

class ActiveSessionList final : public QWidget {
    Q_OBJECT
public:
    explicit ActiveSessionList(const ScreenContext& screens, QWidget* parent = nullptr);

    QString headerText() const;
    // Title and subtitle of each row, in order.
    QList<QPair<QString, QString>> rows() const;
    // Ends the session of that row.
    void removeRow(int row);
    // Makes that row's session the one of its back-end type again and opens its dashboard.
    void openRow(int row);
    // The rows, in order.
    QList<QWidget*> rowWidgets() const;

    // "Host <host>[ with user <user>]", or the instance's description when it has one.
    static QString subtitleOf(const ActiveSession& session);
    static QString titleOf(const ActiveSession& session);

signals:
    void sessionsShown();

private:
    void reload(std::function<void(Session&)> change = {});
    void show(const std::vector<ActiveSession>& sessions);

    ScreenContext _screens;
    QLabel* _header;
    QVBoxLayout* _rowsLayout;
    QList<QPair<QString, QString>> _rows;
};

}  // namespace plexar
