#pragma once
// Where the in-app file browser stands: the folder it opened in, the current folder, the
// folder choices of its drop-down (they only grow) and the history of folders left. Paths
// with backslashes (Windows) get the choices of the folders above them; other paths are
// used as they are. One value per opening of the browser.
//
//   FolderBrowser browser("C:\\Data\\Orders");
//   browser.addChoicesOfCurrent();   // C:\  C:\Data\  C:\Data\Orders\ (before each drawing)
//   browser.openFolder("C:\\Data\\Orders\\2024");
//   browser.lastFolder();            // back to C:\Data\Orders
#include <string>
#include <vector>

namespace plexar {

// The folders on the way from the root to `path`, each ending in a backslash; none for a
// path without backslashes. Double backslashes count as one.
std::vector<std::string> folderChoicesOf(const std::string& path);

// The path a folder is listed at: a path with a backslash gets one appended.
std::string listingPathOf(const std::string& path);

class FolderBrowser {
public:
    explicit FolderBrowser(std::string openingFolder);

    const std::string& current() const { return _current; }
    const std::vector<std::string>& choices() const { return _choices; }
    const std::vector<std::string>& history() const { return _history; }

    // Adds the choices of the current folder that are not there yet.
    void addChoicesOfCurrent();
    // A folder entry or a drop-down choice: it becomes current and joins the history.
    void openFolder(const std::string& path);
    // A typed path: the current folder's choices are added and the current folder joins
    // the history before the typed path becomes current.
    void submitTyped(const std::string& path);
    // "Last Folder" beside a listing: the last history entry goes and the new last one
    // becomes current; with fewer than two entries the opening folder, history unchanged.
    void lastFolder();
    // "Last Folder" on the empty page: the second-to-last history entry, else the opening
    // folder; the history is kept.
    void lastFolderWhenEmpty();
    // "Home Folder": the opening folder.
    void homeFolder() { _current = _openingFolder; }

private:
    std::string _openingFolder;
    std::string _current;
    std::vector<std::string> _choices;
    std::vector<std::string> _history;
};

}  // namespace plexar
