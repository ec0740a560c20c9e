#pragma once
// What a message tile shows for one message box: its size and the message text, worked
// out from the box's template and the rows it reads — from the logged-in instance through
// the menu path of the box's entity, or from an outside address. Runs on the core worker;
// rows fetched are kept in the session's caches, so a non-empty result is not asked
// for again while the caches hold it.
#include <optional>
#include <string>

#include "definition/app_instance.h"
#include "definition/menu_path.h"
#include "definition/message_box.h"
#include "util/json.h"

namespace plexar {

class Session;

struct MessageTileSize {
    int width = 0;
    int height = 0;
};

// The box's width above 220, else 220; its height above 180, else 180.
MessageTileSize messageTileSize(const MessageBox& box);
// One line per fetched row: multi_line_message holds 1.
bool isMultiLineMessage(const MessageBox& box);

inline constexpr const char* kMessageBoxNotDefined = "Message box is not defined";
inline constexpr const char* kMessageNoDataFound = "No data found";

struct MessageTileContent {
    // The message text; none when working it out failed. An empty text has no message.
    std::optional<std::string> text;
    std::optional<std::string> failure;          // why the text could not be worked out
    Json rows = Json::array();                 // the rows last fetched for the box
    std::optional<MenuPath> messageBoxMenuPath;  // opens the box's own record
    std::optional<MenuPath> dataMenuPath;        // the menu path the rows were read through
};

// The one-off instance through which a box reads its outside address: id -1, type
// externalREST, name and code "MESSAGE_BOX_<box id>", and nothing else — no host, no
// credentials, no authorization.
AppInstance messageBoxOutsideInstance(const MessageBox& box);

// Works the tile's message text out anew; a failure leaves the text none and says why.
MessageTileContent initMessageBox(Session& session, const MessageBox& box,
                                  const std::optional<AppInstance>& appInstance);

}  // namespace plexar
