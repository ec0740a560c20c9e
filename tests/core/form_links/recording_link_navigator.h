/*
 * Implements LinkNavigator without a screen, so a test can compare what was shown, in call order,
 * as plain strings. Each navigator call adds one line that starts with its kind, such as "sheet"
 * or "dialog". The colour of a sheet is not in that line and is kept in sheets.
 */
#pragma once
// A screen stand-in for link presses: records every pop-up, dialog and sheet in one log.
// Progress pop-ups are numbered; closing one logs its own number once.
#include <memory>
#include <string>
#include <vector>

#include "form_links/link_navigator.h"
#include "util/json_text.h"

namespace plexar::test {

class RecordingLinkNavigator final : public LinkNavigator {
public:
    struct Sheet {
        std::string message;
        Argb color;
    };

    std::unique_ptr<ProgressPopup> openProgress() override
    {
        // Counts up before use, so the first pop-up is number 1.
        const int number = ++_popups;
        log.push_back("progress " + std::to_string(number));
        return std::make_unique<Popup>(log, number);
    }
    void showFileSaved(const std::filesystem::path& path) override { log.push_back("file " + path.string()); }
    void showListMessage(const Json& values) override { log.push_back("list " + jsonText(values)); }
    void showBottomSheet(const std::string& message, Argb color) override
    {
        log.push_back("sheet " + message);
        sheets.push_back({message, color});
    }
    void showDialogMessage(const std::string& title, const std::string& message) override
    {
        log.push_back("dialog " + title + ": " + message);
    }

    std::vector<std::string> log;
    std::vector<Sheet> sheets;

private:
    class Popup final : public ProgressPopup {
    public:
        Popup(std::vector<std::string>& log, int number) : _log(log), _number(number) {}
        void close() override
        {
            // Destroying a pop-up logs nothing, so a missing "close 1" means close() was not
            // called on it.
            if (!_closed)
                _log.push_back("close " + std::to_string(_number));
            _closed = true;
        }

    private:
        // Refers to the navigator's own log, so a pop-up must not be used after its navigator is
        // gone.
        std::vector<std::string>& _log;
        int _number;
        bool _closed = false;
    };

    int _popups = 0;
};

}  // namespace plexar::test
