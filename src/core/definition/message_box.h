#pragma once
// A message box: one message tile of a dashboard or tab page — its title, caption,
// message template and where the rows that fill the template come from.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definition/table_record.h"
#include "util/json.h"

namespace plexar {

struct MessageBox : SavedTableRecord<MessageBox> {
    static constexpr std::string_view kClassName = "MessageBox";
    static constexpr std::string_view kTableName = "message_box";

    std::optional<std::int64_t> id;
    std::optional<std::string> messageName;
    std::optional<std::string> messageLabel;
    std::optional<std::string> messageCode;
    std::optional<std::string> messageType;
    std::optional<std::string> messageData;
    std::optional<std::string> defaultQueryCode;
    std::optional<std::string> pathUrl;
    std::optional<std::string> pathCode;
    std::optional<std::string> description;
    std::optional<std::string> icon;
    std::optional<std::string> applicationCode;
    std::optional<std::string> moduleCode;
    std::optional<std::string> moduleApi;
    std::optional<std::int64_t> width;
    std::optional<std::int64_t> height;
    std::optional<std::int64_t> showInDashboard;
    std::optional<std::int64_t> showInNavigator;
    std::optional<std::int64_t> sequence;
    std::optional<std::int64_t> multiLineMessage;
    std::optional<std::string> restDataKey;
    std::optional<std::string> type;
    std::optional<std::int64_t> showInAllDashboards;
    std::optional<std::int64_t> showInAllNavigators;

    static const RecordLayout<MessageBox> kLayout;  // its columns and table metadata

    bool operator==(const MessageBox&) const = default;
};

}  // namespace plexar
