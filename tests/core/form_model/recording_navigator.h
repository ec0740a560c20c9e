/*
 * Replaces the user and the screen in tests: queued answers go in through confirmAction, and
 * whatever a command shows comes out through public lists. The log keeps the order across all
 * kinds of calls, while the other lists hold details the log leaves out, such as message texts and
 * colours. Nothing is cleared between calls, so unused answers stay queued for the next question.
 */
#pragma once
// A screen stand-in for the form commands: answers confirmations from a queue (No when
// it runs dry) and records every question, sheet, snack bar and page close in one log.
#include <deque>
#include <string>
#include <vector>

#include "form_model/form_navigator.h"

namespace plexar::test {

class RecordingNavigator final : public FormNavigator {
public:
    struct Sheet {
        std::string message;
        std::optional<Argb> color;
        bool loading = false;
    };

    UserAction confirmAction(const std::string& title, const std::string& message, const std::string& yesLabel,
                             const std::string& noLabel) override
    {
        // Logs the title alone; the message and the button labels go to lists of their own at the
        // same index.
        log.push_back("confirm " + title);
        questions.push_back(message);
        buttons.push_back(yesLabel + "/" + noLabel);
        if (answers.empty())
            return UserAction::No;
        const UserAction answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void showBottomSheet(const std::string& message, std::optional<Argb> color, bool loading) override
    {
        log.push_back("sheet " + message);
        sheets.push_back({message, color, loading});
    }
    void showSnackBar(const std::string& message, Argb color) override
    {
        log.push_back("snack " + message);
        snackColors.push_back(color);
    }
    void closeTopPage() override { log.push_back("close"); }
    void showDelete(const std::optional<AppInstance>& appInstance, const std::string& link) override
    {
        // The instance is named only when one is given, with "?" if it has no code.
        log.push_back("delete " + link + (appInstance ? " on " + appInstance->instanceCode.value_or("?") : ""));
    }
    void pinToDock() override { log.push_back("pin"); }

    std::deque<UserAction> answers;
    std::vector<std::string> log;
    std::vector<std::string> questions;
    std::vector<std::string> buttons;
    std::vector<Sheet> sheets;
    std::vector<Argb> snackColors;
};

}  // namespace plexar::test
