#pragma once
// Where the program finds the files it ships with.
#include <filesystem>

namespace plexar {

// The folder that holds the "assets/" tree: the folder named by the environment
// variable PLEXAR_ASSET_ROOT when it is set, else the executable's own folder (the
// build writes the generated assets beside the program). Needs a QCoreApplication.
std::filesystem::path assetRoot();

}  // namespace plexar
