#pragma once
// What a user may type into a field of a kind that reads its text: a date, a date and
// time, a time of day or a number. A field keeps a text its kind cannot read as it was
// typed, for the user to mend, and a save refuses it; these say which texts a kind reads
// and what to type in place of one it cannot.
#include <optional>
#include <string>
#include <string_view>

#include "util/date_texts.h"
#include "util/enums.h"

namespace plexar {

// The dates a user may type or pick: those the calendar offers.
inline constexpr CivilDate kFirstTypedDate{1901, 1, 1};
inline constexpr CivilDate kLastTypedDate{2101, 1, 1};

// Whether fields of the kind read their texts: dates, dates and times, times and numbers.
bool readsTypedText(InputType kind);

// The date, date and time or time that a field of the kind reads in `text`: one that
// readTypedMoment reads and that fits the kind (a date alone for a date; a date, with or
// without a time, for a date and time; a time alone for a time), or, for the date kinds,
// an OData date ("/Date(ms)/", its date and time in UTC); a date field reads a date and
// time with its offset, a day as a service keeping its days as moments writes it
// ("2025-04-07T12:00:00Z"), as the date written. None for any other text and for a date
// outside the typed dates: for a date and time, its date as typed and in UTC, as it is
// stored.
std::optional<TypedMoment> typedMomentOf(InputType kind, std::string_view text);

// The sizes of the numbers a user may type, 0 aside: those every service can take as a
// number (a double keeps them all, and none becomes 0 or infinite on its way).
inline constexpr double kSmallestNumber = 1e-307;
inline constexpr double kLargestNumber = 1e308;

// The number a field of the number kind reads in `text`, as it is sent: the text without
// the blanks around it (util/text_basics.h: those of Unicode too, such as a no-break
// space), when that is a number in JSON's form ("-12", "0.5", "1e3") of a size the
// services take. None for any other text.
std::optional<std::string_view> numberTextOf(std::string_view text);

// What to type in place of `text` in a field of the kind: none when the field reads the
// text (an empty one, which empties the field, among them) and for kinds that read no text.
std::optional<std::string> typingHint(InputType kind, std::string_view text);

}  // namespace plexar
