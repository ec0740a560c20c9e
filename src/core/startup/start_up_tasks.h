#pragma once
// The work of every start and restart before the first screen: the sign-in pages a program
// ended mid-sign-in left are removed, and the instances offered for login are loaded from
// the local database. Its outcome chooses the first screen. Runs on
// the core worker.
#include <optional>
#include <string>
#include <string_view>

#include "util/result.h"

namespace plexar {

struct CoreServices;
class Session;

enum class StartUpScreen {
    failureCard,           // the tasks failed: nothing else can be offered
    applicationCatalogue,  // no usable instance yet: install an application first
    homePage,              // at least one instance to log in to
};

inline constexpr std::string_view kNoDefaultElementsMessage = "No default elements found for this screen.";

// Opens the local database and reloads the session's instances; true when at least one
// usable instance was loaded. Fails with the reason the database could not be opened, or
// with an error escaping the load. The settings are read from the preferences before, by
// the start that runs the tasks.
Result<bool> runStartUpTasks(Session& session);

StartUpScreen startUpScreenFor(const Result<bool>& tasks);

// The failure card's text: that the screen has nothing to show, then why the tasks failed
// (a file of the program that could not be loaded names itself and where it was looked
// for).
std::string startUpFailureText(const std::string& failure);

// What the first screen tells about the instances' secrets: why they cannot be kept
// (no credential store of the session's services); none while they are.
std::optional<std::string> secretsNotice(const CoreServices& services);

}  // namespace plexar
