#pragma once
// The one-line status texts that screens show when a wait ends badly or yields nothing.

namespace plexar::status_texts {

inline constexpr char kUnknown[] = "Unknown Status";
inline constexpr char kError[] = "An Error Occurred. Have you logged into the instance?. If yes, retry the action";
inline constexpr char kAccessDenied[] =
    "Access Denied: You don't have access to the requested entity. Contact your admin for access.";
inline constexpr char kPendingHeader[] =
    "Pending unsaved changes on basic tab.\nSave header/basic tab data to view line details.";

}  // namespace plexar::status_texts
