#pragma once
// What the user reads when a service refuses a request: the service's own words, taken
// from the error shapes the supported services answer with, never the raw reply.
//   OData (SAP, Dynamics, Business Central)  {"error": {"message": text | {"value": text}}}
//   ServiceNow                                {"error": {"message": text, "detail": text}}
//   Salesforce                                [{"message": text, "errorCode": code}, ...]
//   QuickBooks                                {"Fault": {"Error": [{"Message": text, "Detail": text}]}}
//   Oracle (and problem details)              {"title": text, "detail": text, "o:errorDetails": [...]}
//   OAuth token end points                    {"error": code, "error_description": text}
//   A web page (an error page of a server or proxy)  its <title>, else its text; never its
//                                                   markup, comments, scripts or style
//                                                   (backend/web_page_words.h)
// Any other reply is shown as its first characters. Either way the words are shown as
// util/server_words.h makes them: one line, cut at a few hundred characters.
#include <string>
#include <string_view>

namespace plexar {

// The service's words in a refusal's body, or for a body of no known shape (or one too
// large or too deep to read) its first characters; on one line, cut with "…".
std::string serviceWords(std::string_view body);

// "HTTP <status>: <the service's words>"; "HTTP <status>" alone when they are none.
std::string refusalMessage(int statusCode, std::string_view body);

}  // namespace plexar
