/*
 * Splits backslash paths into folder choices and moves the browser's current folder through its
 * history. Opening a folder records the new folder, while submitting a typed path records the one
 * being left; the two ways back rely on that difference.
 */
#include "files/folder_browser.h"

#include <algorithm>

namespace plexar {

std::vector<std::string> folderChoicesOf(const std::string& path)
{
    std::vector<std::string> choices;
    if (path.find('\\') == std::string::npos)
        return choices;
    std::string prefix;
    std::size_t start = 0;
    while (start <= path.size()) {
        // Without a further backslash the part runs to the end of the path.
        const std::size_t end = std::min(path.find('\\', start), path.size());
        const std::string part = path.substr(start, end - start);
        start = end + 1;
        if (part.empty())
            continue;  // a doubled or trailing backslash
        prefix += part + '\\';
        choices.push_back(prefix);
    }
    return choices;
}

std::string listingPathOf(const std::string& path)
{
    return path.find('\\') == std::string::npos ? path : path + '\\';
}

FolderBrowser::FolderBrowser(std::string openingFolder)
    : _openingFolder(std::move(openingFolder)), _current(_openingFolder), _history{_openingFolder}
{
}

void FolderBrowser::addChoicesOfCurrent()
{
    for (std::string& choice : folderChoicesOf(_current)) {
        if (std::find(_choices.begin(), _choices.end(), choice) == _choices.end())
            _choices.push_back(std::move(choice));
    }
}

void FolderBrowser::openFolder(const std::string& path)
{
    _current = path;
    _history.push_back(path);
}

void FolderBrowser::submitTyped(const std::string& path)
{
    // Has to come before the current folder changes, or the choices would be those of the typed
    // path.
    addChoicesOfCurrent();
    // From history [A] at A, typing B gives [A, A] at B; lastFolder then drops one entry and lands
    // on A.
    _history.push_back(_current);
    _current = path;
}

void FolderBrowser::lastFolder()
{
    if (_history.size() < 2) {
        _current = _openingFolder;
        return;
    }
    _history.pop_back();
    _current = _history.back();
}

void FolderBrowser::lastFolderWhenEmpty()
{
    _current = _history.size() < 2 ? _openingFolder : _history[_history.size() - 2];
}

}  // namespace plexar
