#include "backend/ms_dynamics/business_central_company.h"

#include <vector>

#include "backend/log_redaction.h"
#include "backend/service_refusal.h"
#include "session/session.h"
#include "util/bounded_json.h"
#include "util/server_words.h"
#include "util/text_basics.h"
#include "util/utf8.h"

namespace plexar::business_central {
namespace {

constexpr std::string_view kChoose = "Choose it on the Settings screen, under \"Dynamics 365\"";

struct Company {
    std::string name;
    std::string id;
};

constexpr std::string_view kHostHolds =
    "The host of a Business Central instance is the service's API root, up to and including /api/v2.0, such as "
    "https://api.businesscentral.dynamics.com/v2.0/<tenant>/<environment>/api/v2.0";

std::string listAt(const std::string& address)
{
    return "the company list at " + redactedUrl(address);
}

// Why the list at `address` could not be read: the refusal, and for an address the service
// does not know (404) what the host must hold.
std::string refused(const std::string& address, const HttpResponse& answer)
{
    std::string why = listAt(address) + " was refused: " + refusalMessage(answer.statusCode, answer.body);
    if (answer.statusCode == 404)
        why = asSentence(why) + " " + std::string(kHostHolds);
    return why;
}

// An answer that holds no company list (a web page, some other document) comes from
// somewhere other than the service's API: what it says, and what the host must hold.
std::string noList(const std::string& address, const HttpResponse& answer)
{
    const std::string words = serviceWords(answer.body);
    return asSentence(listAt(address) + " answered no list of companies" + (words.empty() ? "" : ": " + words)) + " "
           + std::string(kHostHolds);
}

// The service's companies, or why they could not be read.
Result<std::vector<Company>> readCompanies(const CompanyList& companies)
{
    const auto answer = companies.read();
    if (!answer)
        return Error{listAt(companies.address) + " could not be asked for: " + answer.error()};
    if (!answer->isSuccess())
        return Error{refused(companies.address, *answer)};
    const auto read = parseBoundedJson(answer->body);
    if (!read || !read->is_object() || !read->contains("value") || !(*read)["value"].is_array())
        return Error{noList(companies.address, *answer)};
    std::vector<Company> found;
    for (const Json& row : (*read)["value"])
        if (row.is_object() && row.value("name", Json()).is_string() && row.value("id", Json()).is_string())
            found.push_back({row["name"].get<std::string>(), row["id"].get<std::string>()});
    if (found.empty())
        return Error{listAt(companies.address) + " holds no companies"};
    return found;
}

// The names as the service gave them, each quoted and all of them on one line of readable
// length: whole names only, each quote closed, those left out told by "…".
std::string namesOf(const std::vector<Company>& companies)
{
    constexpr std::string_view kApart = ", ";
    constexpr std::string_view kMore = "\u2026";
    // Room after a name for ", …"; a name between its quotes fills the rest at most.
    constexpr std::size_t kRoomForMore = 3;
    constexpr std::size_t kLongestName = kMaxShownServerCharacters - kRoomForMore - 2;
    std::string names;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < companies.size(); ++i) {
        const std::string quoted = quotedServerWords(companies[i].name, kLongestName);
        const std::size_t apart = names.empty() ? 0 : kApart.size();
        const std::size_t room = i + 1 == companies.size() ? 0 : kRoomForMore;
        if (shown + apart + utf8CharacterCount(quoted) + room > kMaxShownServerCharacters)
            return names + std::string(kApart.substr(0, apart)) + std::string(kMore);
        names += std::string(kApart.substr(0, apart)) + quoted;
        shown += apart + utf8CharacterCount(quoted);
    }
    return names.empty() ? "none" : names;
}

std::string cannotCheck(const std::string& why)
{
    return asSentence("The Business Central company cannot be checked: " + why);
}

std::string noneChosen(const Result<std::vector<Company>>& companies)
{
    const std::string offered = companies ? "The service's companies: " + namesOf(*companies) + "."
                                          : asSentence("The service's companies could not be read: " + companies.error());
    return "No Business Central company is chosen (setting D365bcCompanyName). " + std::string(kChoose) + ". "
           + offered;
}

std::string notTheServices(const std::string& setting, const std::string& value, const std::vector<Company>& companies)
{
    return "The Business Central company " + setting + " \"" + value + "\" is not one of the service's companies ("
           + namesOf(companies) + "). " + std::string(kChoose) + ".";
}

}  // namespace

Result<> completeCompany(GlobalSettings& settings, const CompanyList& companies)
{
    const bool named = !trimText(settings.instanceCompanyName()).empty();
    const bool identified = settings.instanceCompanyId() && !trimText(*settings.instanceCompanyId()).empty();
    if (named && identified)
        return {};
    const auto listed = readCompanies(companies);
    if (!named && !identified)
        return Error{noneChosen(listed)};
    if (!listed)
        return Error{cannotCheck(listed.error())};
    for (const Company& company : *listed) {
        if (named ? company.name == settings.instanceCompanyName() : company.id == *settings.instanceCompanyId()) {
            settings.chooseCompanyByName(company.name);
            settings.chooseCompanyById(company.id);
            return {};
        }
    }
    return named ? Error{notTheServices("D365bcCompanyName", settings.instanceCompanyName(), *listed)}
                 : Error{notTheServices("D365bcCompanyId", *settings.instanceCompanyId(), *listed)};
}

std::optional<std::string> unknownCompany(const GlobalSettings& settings, const CompanyList& companies)
{
    const std::string& name = settings.instanceCompanyName();
    const auto listed = readCompanies(companies);
    if (!listed)
        return cannotCheck(listed.error());
    for (const Company& company : *listed)
        if (company.name == name)
            return std::nullopt;
    return notTheServices("D365bcCompanyName", name, *listed);
}

}  // namespace plexar::business_central
