#pragma once
// Asks whether to delete a back-end record, sends the delete on the core worker while
// "Delete in progress" shows, then shows the outcome. The question page has no way back.
#include <optional>
#include <string>

#include "core/definition/app_instance.h"
#include "ui/common/screen_context.h"
#include "ui/dialogs/dialog_frame.h"

class QLabel;
class QStackedWidget;

namespace plexar {

class DeleteDialog final : public DialogFrame {
    Q_OBJECT
public:
    DeleteDialog(const ScreenContext& screens, std::optional<AppInstance> appInstance, std::string href,
                 QWidget* parent = nullptr);

    bool showQuestion() const { return _showQuestion; }
    // The outcome shown on the result page; empty while the question shows.
    QString message() const { return _message; }

    // The side of the square dialog on a screen that wide.
    static int sideFor(int screenWidth) { return screenWidth > 600 ? 400 : screenWidth; }

signals:
    void outcomeShown();

private:
    void deleteRecord();
    void showOutcome(const QString& text);

    ScreenContext _screens;
    std::optional<AppInstance> _appInstance;
    std::string _href;
    bool _showQuestion = true;
    QString _message;
    QStackedWidget* _pages;
    QLabel* _outcome;
};

}  // namespace plexar
