#pragma once
// What the administrator action state holder publishes. Every job publishes Updating
// with its title, then Updated with its outcome (which begins with a line break) or
// UpdateError with the failure; each carries the content the screen keeps showing.
// States are plain values: two equal states are still two publications.
#include <string>

#include "admin/app_actions_content.h"
#include "util/enum_traits.h"

namespace plexar {

PLEXAR_ENUM(AppActionsStateKind, AppActionsInitial, AppActionsLoaded, AppActionsUpdating, AppActionsUpdated,
            AppActionsUpdateError, AppActionsError);

struct AppActionsState {
    AppActionsStateKind kind = AppActionsStateKind::AppActionsInitial;
    ScreenPartsSnapshot screenParts;  // all but Initial and Error
    std::string message;              // the job's title, outcome or failure; Error's text

    // A job is running: the screen disables its job entries until the next state.
    bool isJobRunning() const { return kind == AppActionsStateKind::AppActionsUpdating; }
};

}  // namespace plexar
