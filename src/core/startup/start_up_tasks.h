#pragma once
// The work of every start and restart before the first screen: the settings are copied
// from the preferences, then the instances offered for login are loaded from the local
// database. Its outcome chooses the first screen. Runs on the core worker.
#include <optional>
#include <string>
#include <string_view>

#include "util/result.h"

namespace plexar {

class PreferenceStore;

enum class StartUpScreen {
    failureCard,           // the tasks failed: nothing else can be offered
    applicationCatalogue,  // no usable instance yet: install an application first
    homePage,              // at least one instance to log in to
};

inline constexpr std::string_view kNoDefaultElementsMessage = "No default elements found for this screen.";

// Copies the preferences (when there is a store), opens the local database and reloads the
// instances; true when at least one usable instance was loaded. Fails with the reason the
// database could not be opened, or with an error escaping the load.
Result<bool> runStartUpTasks(const PreferenceStore* store);

StartUpScreen startUpScreenFor(const Result<bool>& tasks);

// What the first screen tells about the instances' secrets: why they cannot be kept
// (no credential store); none while they are.
std::optional<std::string> secretsNotice();

}  // namespace plexar
