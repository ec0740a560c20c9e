#pragma once
// Helpers the screens share around an open form: its tab titles and message bar, the key
// of its screen record, the group of a field, the colours of lists and charts, the
// backgrounds of headers and bodies, the height of a printed row, the resolution of
// several pending values at once and the developer's export of the database file.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form/form_header.h"
#include "util/argb.h"
#include "util/enums.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

struct AppInstance;
class ValueListCache;
class GlobalSettings;

// How a header or body is filled: an image stretched over the box at an opacity, or a
// plain colour (none: a transparent box).
struct BoxFill {
    std::optional<std::string> imagePath;
    double imageOpacity = 1;
    std::optional<Argb> color;

    bool operator==(const BoxFill&) const = default;
};

// A value that is resolved when asked; fails with the text of what went wrong.
using PendingValue = std::function<Result<Json>()>;

// How a save's message of one request begins (the reason, or the status meaning, follows).
inline constexpr std::string_view kActionMessage = "Action Message : ";

class FormScreenUtils final {
public:
    FormScreenUtils() = delete;

    // --- Tabs of an open form (its page's currentFormTabTitles) and the message bar ---

    // A title named after the path's last "_" part, else its last "-" part, else the whole
    // path, saying `label` when given; appended to the form's titles unless one of that
    // name is there already.
    static FormTabTitle addFormTabTitle(std::vector<FormTabTitle>& titles, const std::string& path,
                                        std::optional<FormTabType> formTabType,
                                        std::optional<std::string> label = std::nullopt);
    static void resetFormTabTitle(std::vector<FormTabTitle>& titles);
    // What the tab says: its label, else its name in capital words, without trailing blanks.
    static std::string tabLabel(const FormTabTitle& title);

    // "<instance code>_" (when known) + "<entity type>_<entity path>" (when the document has
    // a definition): the key of the document's screen record.
    static std::string getScreenMapKey(const AppInstance* instance, const FormHeader* document);

    // "DEFAULT", "DATA", "CONTROL", "PLANNING", "REFERENCE", "DATE", "FINANCE" or "ENTITY":
    // the first group one of whose keywords the field name contains (letter case ignored).
    static std::string getFormFieldGroup(std::string_view fieldName);

    // --- Colours picked by an index ---

    // The generic colour of the index modulo 15.
    static Argb getBackGroundColor(std::int64_t index);
    // The generic colour of the index; past the list, the colour of the index modulo 15 at
    // an opacity growing with the index (index/35 below 30, /85 below 60, else /1000),
    // held between 0 and 1.
    static Argb getTextColor(std::int64_t index);
    // The chart colour of the index; past the list, the lighter variant of the colour of
    // the index modulo 13.
    static Argb getChartColor(std::int64_t index);

    // --- Backgrounds (the user's settings) ---

    static constexpr std::string_view kHeaderImage = "assets/images/header_bg_01.jpg";
    static constexpr std::string_view kBodyImage = "assets/images/body_bg_01.jpg";

    // The header image when background images are on, else the selected scheme's header colour.
    static BoxFill headerBackGround(const GlobalSettings& settings);
    // The body image at the opacity when background images are on, else the colour (if any).
    static BoxFill bgDecoration(const GlobalSettings& settings, std::optional<Argb> color = std::nullopt,
                                std::string_view imgPath = kBodyImage, double opacity = 0.2);

    // --- Printing ---

    // The height of a printed row holding the text: 16 (100 for full text) per line, two
    // lines at least, between 24 and 200.
    static double getPrintTextHeight(std::string_view text, bool isFullText = false);

    // --- Pending values ---

    // Resolves every value in order; the first failure fails the whole and nothing is
    // distributed. The keys of a non-empty "transactionTypeData" result join
    // the session's inventoryTransactionTypes(), and a non-empty `selectValue` receives every result
    // that is not null under its key.
    static Result<> getAllFutureValues(ValueListCache& caches,
                                       const std::vector<std::pair<std::string, PendingValue>>& values,
                                       Json* selectValue = nullptr);

    // --- Developer's tools ---

    // Compresses "<folder>/<dbName>.db" with GZIP into "<folder>/<dbName>.txt", the form
    // of the initial-database asset. Fails when the source cannot be read or the copy
    // cannot be written.
    static Result<> createDbZipFile(const std::filesystem::path& folder, std::string_view dbName);
};

}  // namespace plexar
