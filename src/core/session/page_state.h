#pragma once
// The state of one open screen's page: its title and address, its tabs, its progress and
// the small flags its parts share. Every open screen keeps its own on the core worker (a
// form in its service, a search in its actions) and hands it by reference to the core code
// that reads or writes it; a screen being opened starts from the page its opener prepared.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "util/enums.h"

namespace plexar {

// One tab of an open form: its title, the path whose data it shows ("basics" for
// the basic tab) and its kind (none for the basic and action tabs).
struct FormTabTitle {
    std::optional<std::string> name;
    std::optional<std::string> path{};
    std::optional<FormTabType> formTabType{};
    std::optional<std::string> label{};  // what the tab says; none: its name in capital words

    bool operator==(const FormTabTitle&) const = default;
};

struct PageState {
    std::vector<FormTabTitle> currentFormTabTitles{};
    std::optional<std::vector<std::int64_t>> formLinesOnceExpanded = std::vector<std::int64_t>{};
    FormRefreshStatus isFormRefreshed = FormRefreshStatus::inactive;
    bool isNewForm = false;
    std::optional<std::vector<std::string>> elements{};  // of the definition being built
    std::optional<std::vector<std::string>> elementValues{};
    std::optional<std::string> docTitle{};
    std::optional<std::string> pageUrl{};  // entity path of the page
    std::optional<std::string> module{};   // and its module
    std::optional<std::int64_t> currentPage = 0;
    // The page size typed on a search screen, for its searches alone: 10 to start; none
    // when the input holds no number (the settings' perPage then).
    std::optional<std::int64_t> perPage = 10;
    bool showProgress = false;
    bool showGoToButton = false;
    std::optional<std::int64_t> expnadedListIndex = 0;
    // The line the user added last, by its tab and row, until its lines are drawn again:
    // they then open it for typing.
    std::optional<std::pair<std::string, std::size_t>> lineToType{};
};

}  // namespace plexar
