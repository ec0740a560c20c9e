/*
 * Turns four query notations into one Filter tree and tests JSON rows against that tree. The OData
 * and SELECT readers first cut the text into a token list closed by an end token, then hand it to
 * a recursive-descent parser; the Oracle and encoded readers split the text at its joiners and
 * read each piece as one condition. A refusal at any depth travels up as the Result's error, so a
 * caller gets a whole filter or a message. Filter::selects later walks the tree, fetches field
 * values through a callback and leaves each single condition to meets, which compares text only.
 */
#include "e2e/query_languages.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar::test {
namespace {

// The cast is needed because std::isspace is undefined for negative values, which a plain char can
// hold for bytes above 127.
bool isBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The dash is left out here: the tokenizers and wordAt add it themselves. A change to this set
// changes what counts as one word in both OData and SELECT texts.
bool isWordCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '.' || c == '$' || c == '/' ||
           c == '*';
}

// Lower-cases both sides, so keywords compared through it match in any case. The OData parser
// compares its words directly instead.
bool sameWord(std::string_view a, std::string_view b)
{
    return toLowerText(a) == toLowerText(b);
}

Filter conditionFilter(Condition condition)
{
    return Filter{Filter::Kind::condition, std::move(condition), {}};
}

// A single part is returned as it is, so the tree holds no joining node with one child. No parts
// at all give an empty node of the kind: an empty "all" selects every row, an empty "any" selects
// none.
Filter joinedFilter(Filter::Kind kind, std::vector<Filter> parts)
{
    if (parts.size() == 1)
        return std::move(parts.front());
    return Filter{kind, {}, std::move(parts)};
}

// Works in two steps. The first switch answers the comparisons that a missing value can satisfy;
// after it a missing value fails, so the second switch can dereference the optional without a
// check.
bool meets(const Condition& condition, const std::optional<std::string>& value)
{
    const std::string& wanted = condition.value;
    switch (condition.comparison) {
    // An empty string counts as null, so a row holding "" and a row without the field answer alike
    // here and in notNull.
    case Comparison::isNull: return !value || value->empty();
    case Comparison::notNull: return value && !value->empty();
    // A row without the field passes, whatever the wanted value is.
    case Comparison::notEqual: return !value || *value != wanted;
    default: break;
    }
    if (!value)
        return false;
    switch (condition.comparison) {
    case Comparison::equal: return *value == wanted;
    // The four order comparisons go byte by byte, not by number: "10" is less than "9". Texts of
    // equal width, such as ISO dates, come out in their natural order.
    case Comparison::less: return *value < wanted;
    case Comparison::lessOrEqual: return *value <= wanted;
    case Comparison::greater: return *value > wanted;
    case Comparison::greaterOrEqual: return *value >= wanted;
    case Comparison::like: return likeMatches(*value, wanted, condition.like);
    case Comparison::contains: return value->find(wanted) != std::string::npos;
    case Comparison::startsWith: return value->starts_with(wanted);
    case Comparison::endsWith: return value->ends_with(wanted);
    default: return false;
    }
}

// The parts `part` reads while `joined` finds a joiner after one (and takes it), joined
// as `kind`; `joined` gives whether it found one, or why the joiner is refused.
template <class Part, class Joined>
Result<Filter> chained(Filter::Kind kind, Part part, Joined joined)
{
    // Grammar levels nest through this loop: a part may itself be a chained call for the tighter
    // joiner. At least one part is read before a joiner is looked for, so the list is not empty
    // when it is joined.
    std::vector<Filter> parts;
    while (true) {
        auto next = part();
        if (!next)
            return next;
        parts.push_back(std::move(*next));
        // The joiner is consumed when it is found, so the next turn must read a part: a text
        // ending in a joiner is refused by that part.
        const Result<bool> more = joined();
        if (!more)
            return Error{more.error()};
        if (!*more)
            return joinedFilter(kind, std::move(parts));
    }
}

// Accepts digits only. Empty text, a sign, a number too large for size_t and trailing characters
// all give none: "10" is read, while "-1", "1.5" and "10x" are not.
std::optional<std::size_t> numberOf(std::string_view text)
{
    std::size_t number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (failure != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

// The word that starts at `at`: letters, digits and "_.$/*-"; `at` moves past it.
std::string wordAt(std::string_view text, std::size_t& at)
{
    std::string word;
    // With the dash accepted, a negative number such as -5 or a date such as 2024-01-31 stays one
    // word.
    while (at < text.size() && (isWordCharacter(text[at]) || text[at] == '-'))
        word += text[at++];
    return word;
}

// How a quote stands inside a quoted literal: doubled ('') or after a backslash (\').
enum class QuoteEscape { doubled, backslash };

// The text of the literal whose opening quote is at `at`, and `at` moved past its closing
// quote; none when it is not closed. A backslash escape stays in the text, with the
// character it escapes.
std::optional<std::string> quotedAt(std::string_view text, std::size_t& at, QuoteEscape escape)
{
    std::string literal;
    // The first step skips the opening quote. The loop's own increment passes the last character
    // each branch used, so a branch that uses two characters moves `at` once itself.
    for (++at; at < text.size(); ++at) {
        const char c = text[at];
        if (escape == QuoteEscape::backslash && c == '\\' && at + 1 < text.size()) {
            // Takes the backslash and the character after it together, so an escaped quote does
            // not close the literal.
            literal += text.substr(at++, 2);
        } else if (escape == QuoteEscape::doubled && c == '\'' && at + 1 < text.size() && text[at + 1] == '\'') {
            // This test has to come before the closing one, or the first quote of a pair would end
            // the literal. 'O''Brien' gives O'Brien.
            literal += c;
            ++at;
        } else if (c == '\'') {
            ++at;
            return literal;
        } else {
            literal += c;
        }
    }
    return std::nullopt;
}

// --- Oracle's "q" ---

// The conditions of the text, split at the ";" outside quotes; none for a quote left open.
std::optional<std::vector<std::string>> oracleConditions(std::string_view text)
{
    // Starts with one empty condition, so back() is valid from the first character and even an
    // empty text yields one entry.
    std::vector<std::string> conditions(1);
    char quote = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (quote && c == quote && at + 1 < text.size() && text[at + 1] == quote) {
            // Both quotes are kept, because oracleValue needs the pair to tell a quote inside the
            // literal from the one that ends it.
            conditions.back() += std::string(2, c);
            ++at;
        } else if (quote && c == quote) {
            quote = 0;
            conditions.back() += c;
        } else if (!quote && (c == '\'' || c == '"')) {
            quote = c;
            conditions.back() += c;
        } else if (!quote && c == ';') {
            // Reached only outside quotes, so a='x;y';b=1 splits into a='x;y' and b=1.
            conditions.emplace_back();
        } else {
            conditions.back() += c;
        }
    }
    if (quote)
        return std::nullopt;
    return conditions;
}

struct OracleOperator {
    std::string_view text;
    Comparison comparison;
    bool word;  // a word: it ends at a blank or a quote
};

// The first match wins, so an operator must stand before any shorter one that begins it: with "<"
// ahead of "<=", the condition A<=5 would be left with "=5" as its value and be refused.
constexpr OracleOperator kOracleOperators[] = {
    {"IS NOT NULL", Comparison::notNull, true}, {"IS NULL", Comparison::isNull, true},
    {"LIKE", Comparison::like, true},          {"<>", Comparison::notEqual, false},
    {"!=", Comparison::notEqual, false},       {">=", Comparison::greaterOrEqual, false},
    {"<=", Comparison::lessOrEqual, false},    {"=", Comparison::equal, false},
    {">", Comparison::greater, false},         {"<", Comparison::less, false},
};

// A value: a quoted literal, its quote doubled inside, or a bare word or number.
std::optional<std::string> oracleValue(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    const char quote = text.front();
    if (quote == '\'' || quote == '"') {
        // The size test catches a lone quote character, which would otherwise pass as both the
        // opening and the closing quote.
        if (text.size() < 2 || text.back() != quote)
            return std::nullopt;
        std::string value;
        // Stops before the closing quote, which also keeps text[at + 1] in range.
        for (std::size_t at = 1; at + 1 < text.size(); ++at) {
            value += text[at];
            if (text[at] == quote) {
                // The second quote of a pair must not be the closing one. In 'a'' the quote after
                // the a is followed by the last character, so there is no value.
                if (text[at + 1] != quote || at + 2 >= text.size())
                    return std::nullopt;  // a lone quote ends the literal early
                ++at;
            }
        }
        return value;
    }
    // A blank or an operator character makes a bare value invalid, so text with spaces has to be
    // quoted. The colon and dash let an unquoted timestamp through.
    const bool bare = std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '.' || c == '-' || c == ':';
    });
    return bare ? std::optional<std::string>(text) : std::nullopt;
}

Result<Condition> oracleCondition(std::string_view text)
{
    // Captures `text` by reference, so the message shows the condition as trimmed on the next
    // line.
    const auto refused = [&] { return Error{"The query condition " + std::string(text) + " is not valid."}; };
    text = trimText(text);
    std::size_t end = 0;
    // The field name runs up to the first character that is not a letter, digit or underscore. No
    // blank is needed before a symbol: both A=1 and A = 1 give the field A.
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) != 0 || text[end] == '_'))
        ++end;
    if (end == 0)
        return refused();
    Condition condition{std::string(text.substr(0, end))};
    std::string_view rest = trimText(text.substr(end));
    for (const OracleOperator& op : kOracleOperators) {
        // Letters match in any case, but the blanks inside an operator must match exactly: IS NULL
        // takes a single blank between its words.
        if (rest.size() < op.text.size() || !sameWord(rest.substr(0, op.text.size()), op.text))
            continue;
        const std::string_view after = rest.substr(op.text.size());
        // Without this, LIKEX would be read as LIKE with the value X. A quote may follow directly,
        // as in NAME LIKE'A%'.
        if (op.word && !after.empty() && !isBlank(after.front()) && after.front() != '\'' && after.front() != '"')
            continue;
        condition.comparison = op.comparison;
        // Here "_" stands for any one character, while a backslash in the pattern is an ordinary
        // character.
        condition.like = {.underscore = true, .backslash = false};
        // The null tests take no value, so anything but blanks after them refuses the condition.
        if (op.comparison == Comparison::isNull || op.comparison == Comparison::notNull)
            return trimText(after).empty() ? Result<Condition>(condition) : Result<Condition>(refused());
        const auto value = oracleValue(trimText(after));
        if (!value)
            return refused();
        condition.value = *value;
        return condition;
    }
    return refused();
}

// --- OData ---

struct ODataToken {
    enum class Kind { word, text, open, close, comma, end } kind = Kind::end;
    std::string text;
    // Kept because blanks are dropped from the token list, while the parser must still check that
    // infix operators stand apart from their operands.
    bool blankBefore = false;
    std::size_t position = 0;
};

Result<std::vector<ODataToken>> odataTokens(std::string_view text)
{
    // The list closes with an end token, so it is never empty; the parser's peek and take depend
    // on that when they clamp to the last token.
    std::vector<ODataToken> tokens;
    std::size_t at = 0;
    while (true) {
        const std::size_t start = at;
        while (at < text.size() && isBlank(text[at]))
            ++at;
        // `at` has already passed the blanks, so the position is that of the token itself, counted
        // from 0.
        ODataToken token{ODataToken::Kind::end, "", at > start, at};
        if (at == text.size()) {
            tokens.push_back(token);
            return tokens;
        }
        const char c = text[at];
        if (c == '(' || c == ')' || c == ',') {
            token.kind = c == '(' ? ODataToken::Kind::open : c == ')' ? ODataToken::Kind::close : ODataToken::Kind::comma;
            ++at;
        } else if (c == '\'') {
            token.kind = ODataToken::Kind::text;
            // quotedAt moves `at` past the closing quote, so this branch must not advance it
            // again.
            const auto literal = quotedAt(text, at, QuoteEscape::doubled);
            if (!literal)
                return Error{"Syntax error: the string literal at position " + std::to_string(token.position) +
                             " is not closed."};
            token.text = *literal;
        } else if (isWordCharacter(c) || c == '-') {
            token.kind = ODataToken::Kind::word;
            token.text = wordAt(text, at);
        } else {
            return Error{"Syntax error at position " + std::to_string(at) + " in '" + std::string(text) + "'."};
        }
        tokens.push_back(std::move(token));
    }
}

// One method per level of precedence: either reads "or", both reads "and", single reads "not",
// parentheses, a call or a comparison. So a eq 1 or b eq 2 and c eq 3 becomes any(a, all(b, c)).
// The position only moves forward, so one parser reads one text.
class ODataParser {
public:
    ODataParser(std::vector<ODataToken> tokens, ODataVersion version) : _tokens(std::move(tokens)), _version(version)
    {
    }

    Result<Filter> whole()
    {
        auto filter = either();
        // A filter may end before the text does, for example at a surplus closing parenthesis; the
        // leftover token is then refused.
        if (filter && peek().kind != ODataToken::Kind::end)
            return unexpected();
        return filter;
    }

private:
    const ODataToken& peek(std::size_t ahead = 0) const
    {
        // Looking past the end gives the end token again, so callers may look ahead without
        // testing the length.
        return _tokens[std::min(_next + ahead, _tokens.size() - 1)];
    }
    // _next may run past the list; the clamp keeps returning the end token. The tokens do not
    // change after construction, so the returned reference lasts as long as the parser.
    const ODataToken& take() { return _tokens[std::min(_next++, _tokens.size() - 1)]; }
    bool atWord(std::string_view word) const
    {
        // The case must match: AND is not taken as a joiner and is then refused as a leftover
        // word.
        return peek().kind == ODataToken::Kind::word && peek().text == word;
    }
    Error unexpected() const
    {
        return Error{"Syntax error at position " + std::to_string(peek().position) + ": unexpected '" + peek().text +
                     "'."};
    }
    // The grammar wants whitespace on both sides of an infix operator.
    std::optional<Error> blanksAround(const ODataToken& op) const
    {
        // Call this only once the operator has been taken: peek() is then the token after it, and
        // its blankBefore tells of the blank on the operator's right side.
        if (op.blankBefore && peek().blankBefore)
            return std::nullopt;
        return Error{"Syntax error at position " + std::to_string(op.position) + ": Expected whitespace around '" +
                     op.text + "'."};
    }

    // Whether the infix word follows, taken with the blanks around it; the refusal of one
    // without them.
    Result<bool> infix(std::string_view word)
    {
        if (!atWord(word))
            return false;
        const ODataToken op = take();
        if (auto refused = blanksAround(op))
            return *refused;
        return true;
    }

    Result<Filter> either()
    {
        return chained(Filter::Kind::any, [this] { return both(); }, [this] { return infix("or"); });
    }
    Result<Filter> both()
    {
        return chained(Filter::Kind::all, [this] { return single(); }, [this] { return infix("and"); });
    }

    Result<Filter> single()
    {
        // Tested before the call branch, since "not(" has the shape of a function call. The
        // operand is read by single, so "not" binds tighter than "and": not a eq 1 and b eq 2
        // negates only the first comparison.
        if (atWord("not")) {
            const ODataToken op = take();
            if (!peek().blankBefore && peek().kind != ODataToken::Kind::open)
                return Error{"Syntax error at position " + std::to_string(op.position) + ": Expected whitespace."};
            auto inner = single();
            if (!inner)
                return inner;
            return Filter{Filter::Kind::negation, {}, {std::move(*inner)}};
        }
        if (peek().kind == ODataToken::Kind::open) {
            take();
            // Starts again at the loosest level, so an "or" inside the parentheses is grouped
            // before it joins anything outside.
            auto inner = either();
            if (!inner)
                return inner;
            if (peek().kind != ODataToken::Kind::close)
                return unexpected();
            take();
            return inner;
        }
        // Needs the second token of lookahead: a property and a function name are both words, and
        // only the parenthesis tells them apart.
        if (peek().kind == ODataToken::Kind::word && peek(1).kind == ODataToken::Kind::open)
            return call();
        return comparison();
    }

    Result<Filter> call()
    {
        const std::string name = take().text;
        take();  // (
        std::vector<ODataToken> arguments;
        while (peek().kind == ODataToken::Kind::word || peek().kind == ODataToken::Kind::text) {
            arguments.push_back(take());
            if (peek().kind != ODataToken::Kind::comma)
                break;
            take();
        }
        if (peek().kind != ODataToken::Kind::close || arguments.size() != 2)
            return unexpected();
        take();
        const bool v2 = _version == ODataVersion::v2;
        Comparison comparison = Comparison::contains;
        ODataToken field = arguments[0];
        ODataToken value = arguments[1];
        // substringof has the literal first: substringof('x', Name) is swapped so that Name is the
        // field and x the value, as in contains. Each of the two names is accepted in one version
        // only: substringof in V2, contains outside it.
        if (name == "substringof" && v2)
            std::swap(field, value);
        else if (name == "startswith")
            comparison = Comparison::startsWith;
        else if (name == "endswith")
            comparison = Comparison::endsWith;
        else if (name != "contains" || v2)
            return Error{"Unknown function '" + name + "'."};
        // Checked after the swap, so the same test fits both argument orders.
        if (field.kind != ODataToken::Kind::word || value.kind != ODataToken::Kind::text)
            return Error{"The function '" + name + "' takes a property and a string literal."};
        Filter filter = conditionFilter({field.text, comparison, value.text});
        // V2 writes "substringof(...) eq true".
        if (atWord("eq") || atWord("ne")) {
            const ODataToken op = take();
            if (auto refused = blanksAround(op))
                return *refused;
            const std::string flag = take().text;
            if (flag != "true" && flag != "false")
                return unexpected();
            // "eq true" and "ne false" leave the filter as it is; "eq false" and "ne true" wrap it
            // in a negation.
            if ((op.text == "eq") != (flag == "true"))
                filter = Filter{Filter::Kind::negation, {}, {std::move(filter)}};
        }
        return filter;
    }

    Result<Filter> comparison()
    {
        static const std::vector<std::pair<std::string_view, Comparison>> operators = {
            {"eq", Comparison::equal},   {"ne", Comparison::notEqual},       {"gt", Comparison::greater},
            {"ge", Comparison::greaterOrEqual}, {"lt", Comparison::less}, {"le", Comparison::lessOrEqual}};
        const ODataToken field = take();
        if (field.kind != ODataToken::Kind::word)
            return unexpected();
        const ODataToken op = take();
        const auto found = std::find_if(operators.begin(), operators.end(),
                                        [&](const auto& pair) { return op.kind == ODataToken::Kind::word && pair.first == op.text; });
        if (found == operators.end())
            return Error{"Syntax error at position " + std::to_string(op.position) + ": unexpected '" + op.text + "'."};
        if (auto refused = blanksAround(op))
            return *refused;
        const ODataToken value = take();
        // Only the bare word null becomes a null test; the quoted 'null' is a text token and stays
        // an ordinary value.
        if (value.kind == ODataToken::Kind::word && value.text == "null" &&
            (found->second == Comparison::equal || found->second == Comparison::notEqual))
            return conditionFilter({field.text, found->second == Comparison::equal ? Comparison::isNull
                                                                                  : Comparison::notNull});
        if (value.kind != ODataToken::Kind::text && value.kind != ODataToken::Kind::word)
            return unexpected();
        // Numbers and true or false arrive as words and are kept as written, so they are compared
        // with the row's value as text.
        return conditionFilter({field.text, found->second, value.text});
    }

    std::vector<ODataToken> _tokens;
    ODataVersion _version;
    std::size_t _next = 0;
};

// --- ServiceNow's encoded query ---

// The parts between the joiners; "^^" is a caret of the part.
std::vector<std::string> encodedParts(std::string_view text)
{
    std::vector<std::string> parts(1);
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '^')
            parts.back() += text[at];
        else if (at + 1 < text.size() && text[at + 1] == '^')
            parts.back() += text[at++];
        else
            parts.emplace_back();
    }
    return parts;
}

struct EncodedOperator {
    std::string_view text;
    Comparison comparison;
};

// Tried in order at each position, so ">=" and "<=" must stand before ">" and "<"; otherwise the
// "=" would fall into the value.
constexpr EncodedOperator kEncodedOperators[] = {
    {"ISNOTEMPTY", Comparison::notNull}, {"ISEMPTY", Comparison::isNull},   {"STARTSWITH", Comparison::startsWith},
    {"ENDSWITH", Comparison::endsWith},  {"LIKE", Comparison::contains},    {"!=", Comparison::notEqual},
    {">=", Comparison::greaterOrEqual},  {"<=", Comparison::lessOrEqual},   {"=", Comparison::equal},
    {">", Comparison::greater},          {"<", Comparison::less},
};

// <field><operator><value>: the field is the name before the first operator.
Result<Condition> encodedCondition(std::string_view part)
{
    // Starts at 1 so that the field has at least one character. The leftmost operator wins and the
    // rest is the value, whatever it holds: nameLIKEa=b reads as name, contains, a=b. Matching is
    // case-sensitive, so a lower-case "like" in a field name does not split it.
    for (std::size_t at = 1; at < part.size(); ++at) {
        for (const EncodedOperator& op : kEncodedOperators) {
            // substr cuts the length off at the end of the part, so an operator longer than what
            // is left simply does not match.
            if (part.substr(at, op.text.size()) != op.text)
                continue;
            Condition condition{std::string(part.substr(0, at)), op.comparison,
                                std::string(part.substr(at + op.text.size()))};
            const bool emptiness = op.comparison == Comparison::isNull || op.comparison == Comparison::notNull;
            if (emptiness && !condition.value.empty())
                return Error{"Invalid query condition " + std::string(part)};
            return condition;
        }
        const char c = part[at];
        // A character that can be neither part of a name nor the start of an operator ends the
        // search, so an operator further on is not used.
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '_' && c != '.')
            break;
    }
    return Error{"Invalid query condition " + std::string(part)};
}

// --- SELECT statements ---

struct SqlToken {
    enum class Kind { word, text, symbol, end } kind = Kind::end;
    std::string text;
    // Counted from 1, unlike the position of an ODataToken.
    std::size_t column = 0;
};

// A string literal's text: every escape undone, but in a LIKE pattern "\\", "\%" and "\_"
// stay for the pattern to read.
Result<std::vector<SqlToken>> sqlTokens(std::string_view text)
{
    std::vector<SqlToken> tokens;
    std::size_t at = 0;
    while (true) {
        while (at < text.size() && isBlank(text[at]))
            ++at;
        SqlToken token{SqlToken::Kind::end, "", at + 1};
        if (at == text.size()) {
            tokens.push_back(token);
            return tokens;
        }
        const char c = text[at];
        if (c == '\'') {
            token.kind = SqlToken::Kind::text;
            // Escapes are still in the text after this; the parser undoes them, because only it
            // knows whether the literal is a LIKE pattern.
            const auto literal = quotedAt(text, at, QuoteEscape::backslash);
            if (!literal)
                return Error{"Encountered an unclosed string literal at column " + std::to_string(token.column) + "."};
            token.text = *literal;
        } else if (isWordCharacter(c) || c == '-') {
            token.kind = SqlToken::Kind::word;
            token.text = wordAt(text, at);
        } else if (c == '(' || c == ')' || c == ',') {
            token.kind = SqlToken::Kind::symbol;
            token.text = std::string(1, c);
            ++at;
        } else if (c == '=' || c == '!' || c == '<' || c == '>') {
            token.kind = SqlToken::Kind::symbol;
            token.text = std::string(1, c);
            ++at;
            // Joins two-character operators. The set is wider than the grammar: "==" or a lone "!"
            // becomes a token too, and the parser refuses it because its table has no such symbol.
            if (at < text.size() && (text[at] == '=' || (c == '<' && text[at] == '>')))
                token.text += text[at++];
        } else {
            return Error{"Encountered \"" + std::string(1, c) + "\" at column " + std::to_string(at + 1) + "."};
        }
        tokens.push_back(std::move(token));
    }
}

// The literal with its escapes undone; a LIKE pattern keeps those the pattern reads.
std::string unescaped(std::string_view literal, bool likePattern)
{
    std::string text;
    for (std::size_t at = 0; at < literal.size(); ++at) {
        // A backslash with nothing after it is kept as a plain character.
        if (literal[at] != '\\' || at + 1 == literal.size()) {
            text += literal[at];
            continue;
        }
        const char next = literal[++at];
        // likeMatches must still see these escapes. '50\%' stays 50\% in a LIKE pattern, where the
        // sign is then literal; after "=" it becomes 50%.
        if (likePattern && (next == '\\' || next == '%' || next == '_')) {
            text += '\\';
            text += next;
            continue;
        }
        switch (next) {
        case 'n': text += '\n'; break;
        case 't': text += '\t'; break;
        case 'r': text += '\r'; break;
        case 'b': text += '\b'; break;
        case 'f': text += '\f'; break;
        default: text += next; break;
        }
    }
    return text;
}

// Reads the clauses in one fixed order: SELECT, FROM, WHERE, ordering, paging. Keywords match in
// any case. The QuickBooks dialect uses the same methods but is narrower: no OR, NOT, parentheses
// or "not equal", and its own words for ordering and paging.
class SelectParser {
public:
    SelectParser(std::vector<SqlToken> tokens, SelectDialect dialect) : _tokens(std::move(tokens)), _dialect(dialect)
    {
    }

    Result<SelectQuery> whole()
    {
        SelectQuery query;
        if (!atWord("SELECT"))
            return unexpected();
        take();
        bool afterWord = false;  // words are written apart, symbols close to them
        while (peek().kind != SqlToken::Kind::end && !atWord("FROM")) {
            const bool word = peek().kind == SqlToken::Kind::word;
            // "Id , Name" becomes "Id,Name", and a blank is put back only between two neighbouring
            // words. `word` is read before take() moves on to the next token.
            query.fields += (afterWord && word ? " " : "") + take().text;
            afterWord = word;
        }
        if (query.fields.empty() || !atWord("FROM"))
            return unexpected();
        take();
        if (peek().kind != SqlToken::Kind::word)
            return unexpected();
        query.object = take().text;
        if (atWord("WHERE")) {
            take();
            auto filter = either();
            if (!filter)
                return Error{filter.error()};
            query.filter = std::move(*filter);
        }
        // The sort terms are checked for syntax only; nothing of them is stored in the query.
        if (auto refused = orderClause())
            return *refused;
        if (auto refused = pagingClauses(query))
            return *refused;
        // Whatever no clause took is refused here, such as an OR in the QuickBooks dialect or a
        // LIMIT written after OFFSET.
        if (peek().kind != SqlToken::Kind::end)
            return unexpected();
        return query;
    }

private:
    const SqlToken& peek() const { return _tokens[std::min(_next, _tokens.size() - 1)]; }
    const SqlToken& take() { return _tokens[std::min(_next++, _tokens.size() - 1)]; }
    bool atWord(std::string_view word) const { return peek().kind == SqlToken::Kind::word && sameWord(peek().text, word); }
    Error unexpected() const
    {
        const std::string word = peek().kind == SqlToken::Kind::end ? "<EOF>" : peek().text;
        return Error{"Encountered \"" + word + "\" at line 1, column " + std::to_string(peek().column) + "."};
    }
    bool quickBooks() const { return _dialect == SelectDialect::quickBooks; }

    // Whether the joining word follows; it is taken.
    Result<bool> joiner(std::string_view word)
    {
        // No blanks are checked here, unlike the OData infix: a joiner may directly follow a
        // closing quote or parenthesis.
        if (!atWord(word))
            return false;
        take();
        return true;
    }

    // QuickBooks knows no OR: the word is unexpected where it stands.
    Result<Filter> either()
    {
        if (quickBooks())
            return both();
        return chained(Filter::Kind::any, [this] { return both(); }, [this] { return joiner("OR"); });
    }
    Result<Filter> both()
    {
        return chained(Filter::Kind::all, [this] { return single(); }, [this] { return joiner("AND"); });
    }

    Result<Filter> single()
    {
        if (!quickBooks() && atWord("NOT")) {
            take();
            auto inner = single();
            if (!inner)
                return inner;
            return Filter{Filter::Kind::negation, {}, {std::move(*inner)}};
        }
        // In the QuickBooks dialect the parenthesis falls through to the word test below and is
        // refused there.
        if (!quickBooks() && peek().kind == SqlToken::Kind::symbol && peek().text == "(") {
            take();
            auto inner = either();
            if (!inner)
                return inner;
            if (peek().text != ")")
                return unexpected();
            take();
            return inner;
        }
        if (peek().kind != SqlToken::Kind::word)
            return unexpected();
        Condition condition{take().text};
        // Set for every condition, though meets reads it only for LIKE. In the QuickBooks dialect
        // "_" is an ordinary character and only "%" is a wildcard.
        condition.like = {.underscore = !quickBooks(), .backslash = true};
        if (atWord("LIKE")) {
            condition.comparison = Comparison::like;
        } else {
            static const std::vector<std::pair<std::string_view, Comparison>> symbols = {
                {"=", Comparison::equal},        {"!=", Comparison::notEqual},   {"<>", Comparison::notEqual},
                {"<", Comparison::less},         {"<=", Comparison::lessOrEqual}, {">", Comparison::greater},
                {">=", Comparison::greaterOrEqual}};
            const auto found = std::find_if(symbols.begin(), symbols.end(), [&](const auto& pair) {
                return peek().kind == SqlToken::Kind::symbol && pair.first == peek().text;
            });
            // The symbol has not been taken yet, so the error names it and its column.
            if (found == symbols.end() || (quickBooks() && found->second == Comparison::notEqual))
                return unexpected();
            condition.comparison = found->second;
        }
        // Takes the operator, whether it was LIKE or a symbol, so both branches above must leave
        // it in place.
        take();
        if (peek().kind == SqlToken::Kind::text) {
            condition.value = unescaped(take().text, condition.comparison == Comparison::like);
        } else if (condition.comparison != Comparison::like && peek().kind == SqlToken::Kind::word) {
            const std::string word = take().text;
            if (sameWord(word, "null") && (condition.comparison == Comparison::equal ||
                                           condition.comparison == Comparison::notEqual))
                condition.comparison =
                    condition.comparison == Comparison::equal ? Comparison::isNull : Comparison::notNull;
            else
                condition.value = word;
        } else {
            return unexpected();
        }
        return conditionFilter(std::move(condition));
    }

    std::optional<Error> orderClause()
    {
        // The ordering starts with one word, ORDERBY, for QuickBooks and with two, ORDER BY,
        // otherwise. None means no error, both when the clause is absent and when it was read.
        if (quickBooks() ? !atWord("ORDERBY") : !atWord("ORDER"))
            return std::nullopt;
        take();
        if (!quickBooks()) {
            if (!atWord("BY"))
                return unexpected();
            take();
        }
        // The loop condition takes the comma before the next turn, so a word must follow it and a
        // trailing comma is refused.
        do {
            if (peek().kind != SqlToken::Kind::word)
                return unexpected();
            take();
            if (atWord("ASC") || atWord("DESC"))
                take();
        } while (peek().text == "," && (take(), true));
        return std::nullopt;
    }

    // The paging clauses in the dialect's order, each at most once.
    std::optional<Error> pagingClauses(SelectQuery& query)
    {
        const std::vector<std::string_view> order =
            quickBooks() ? std::vector<std::string_view>{"STARTPOSITION", "MAXRESULTS"}
                         : std::vector<std::string_view>{"LIMIT", "OFFSET"};
        // Going through the names once, in order, is what makes a repeated or misplaced clause
        // stay unread, to be refused by whole().
        for (std::string_view clause : order) {
            if (!atWord(clause))
                continue;
            take();
            const auto number = peek().kind == SqlToken::Kind::word ? numberOf(peek().text) : std::nullopt;
            // The number is taken only after this test, so the error points at the bad value
            // itself.
            if (!number)
                return unexpected();
            take();
            if (clause == "LIMIT" || clause == "MAXRESULTS")
                query.limit = *number;
            else if (clause == "OFFSET")
                query.offset = *number;
            else if (*number == 0)
                return Error{"STARTPOSITION counts from 1."};
            else
                query.offset = *number - 1;
        }
        return std::nullopt;
    }

    std::vector<SqlToken> _tokens;
    SelectDialect _dialect;
    std::size_t _next = 0;
};

}  // namespace

bool likeMatches(std::string_view text, std::string_view pattern, LikeRules rules)
{
    // The pattern's pieces: a plain character, "%" (any run) or "_" (any one).
    struct Piece {
        char c;
        enum class Kind { plain, any, one } kind;
    };
    std::vector<Piece> pieces;
    // With the backslash rule on, the character after a backslash is plain even if it is "%" or
    // "_"; a backslash at the very end stands for itself.
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        if (rules.backslash && c == '\\' && at + 1 < pattern.size())
            pieces.push_back({pattern[++at], Piece::Kind::plain});
        else if (c == '%')
            pieces.push_back({c, Piece::Kind::any});
        else if (rules.underscore && c == '_')
            pieces.push_back({c, Piece::Kind::one});
        else
            pieces.push_back({c, Piece::Kind::plain});
    }
    // matched[j]: the text read so far matches the first j pieces.
    std::vector<bool> matched(pieces.size() + 1, false);
    matched[0] = true;
    // Leading "%" pieces match the empty text, so "%" accepts "" while an empty pattern accepts
    // nothing but "".
    for (std::size_t j = 0; j < pieces.size() && pieces[j].kind == Piece::Kind::any; ++j)
        matched[j + 1] = true;
    for (const char c : text) {
        // next[0] stays false: once a character has been read, zero pieces cannot match it.
        std::vector<bool> next(pieces.size() + 1, false);
        for (std::size_t j = 0; j < pieces.size(); ++j) {
            const Piece& piece = pieces[j];
            // "%" either matches nothing (next[j]) or takes this character, going on with its run
            // or starting one. Since next[j] is read, j must go upwards. For "ab" and "a%", the a
            // sets entries 1 and 2, and the b keeps only entry 2, the last, so the text matches.
            if (piece.kind == Piece::Kind::any)
                next[j + 1] = next[j] || matched[j + 1] || matched[j];
            else
                next[j + 1] = matched[j] && (piece.kind == Piece::Kind::one || piece.c == c);
        }
        matched = std::move(next);
    }
    return matched.back();
}

std::optional<std::string> memberText(const Json& row, const std::string& field)
{
    const auto found = row.find(field);
    // A missing member and a JSON null give the same answer, so the null tests cannot tell them
    // apart.
    if (found == row.end() || found->is_null())
        return std::nullopt;
    return textForm(*found);
}

bool Filter::selects(const Json& row, const FieldText& text) const
{
    switch (kind) {
    // The callback, not this method, decides how a field name finds its text in the row, so
    // callers can apply their own lookup.
    case Kind::condition: return meets(condition, text(row, condition.field));
    case Kind::all:
        return std::all_of(parts.begin(), parts.end(), [&](const Filter& part) { return part.selects(row, text); });
    case Kind::any:
        return std::any_of(parts.begin(), parts.end(), [&](const Filter& part) { return part.selects(row, text); });
    // A negation must hold a part, or front() is undefined; the parsers build it with exactly one.
    // A negated comparison can select a row without the field: not (a eq 1) does.
    case Kind::negation: return !parts.front().selects(row, text);
    }
    return false;
}

std::vector<std::string> Filter::fields() const
{
    if (kind == Kind::condition)
        return {condition.field};
    // Gathers the names in the order in which they stand in the tree; a field used twice is listed
    // twice.
    std::vector<std::string> named;
    for (const Filter& part : parts)
        for (std::string& field : part.fields())
            named.push_back(std::move(field));
    return named;
}

Result<Filter> readOracleQuery(std::string_view text)
{
    const auto conditions = oracleConditions(text);
    if (!conditions)
        return Error{"The query " + std::string(text) + " is not valid: a quote is not closed."};
    std::vector<Filter> parts;
    for (const std::string& condition : *conditions) {
        // Blank pieces are skipped, so a trailing ";" does no harm. If all are blank, the result
        // is an empty "all", which selects every row.
        if (trimText(condition).empty())
            continue;
        auto read = oracleCondition(condition);
        if (!read)
            return Error{read.error()};
        parts.push_back(conditionFilter(std::move(*read)));
    }
    return joinedFilter(Filter::Kind::all, std::move(parts));
}

Result<Filter> readODataFilter(std::string_view text, ODataVersion version)
{
    // Answered before parsing, because the parser would refuse a list that holds only the end
    // token.
    if (trimText(text).empty())
        return Filter{};
    auto tokens = odataTokens(text);
    if (!tokens)
        return Error{tokens.error()};
    return ODataParser(std::move(*tokens), version).whole();
}

Result<EncodedQuery> readEncodedQuery(std::string_view text)
{
    EncodedQuery query;
    std::vector<Filter> queries;  // joined by ^NQ
    std::vector<Filter> conditions;  // of the query being read, joined by ^
    for (const std::string& part : encodedParts(text)) {
        // Empty parts come from a caret at the start or end of the text, and a part that is
        // exactly EQ carries no condition.
        if (part.empty() || part == "EQ")
            continue;
        // Has to come before the OR test below, since ORDERBY also begins with "OR".
        if (part.starts_with("ORDERBYDESC") || part.starts_with("ORDERBY")) {
            const bool descending = part.starts_with("ORDERBYDESC");
            // 11 and 7 are the lengths of ORDERBYDESC and ORDERBY; what follows is the field name.
            query.order.emplace_back(part.substr(descending ? 11 : 7), descending);
            continue;
        }
        if (part == "NQ") {
            // Closes the query read so far. a=1^ORb=2^c=3^NQ^d=4 ends as any(all(any(a, b), c),
            // d).
            queries.push_back(joinedFilter(Filter::Kind::all, std::move(conditions)));
            // The vector was moved from, so it is cleared to be surely empty before the next query
            // fills it.
            conditions.clear();
            continue;
        }
        // OR ties a condition to the one before it. With none before it in this query, the part is
        // read whole, its first two letters included.
        const bool alternative = part.starts_with("OR") && !conditions.empty();
        auto condition = encodedCondition(alternative ? std::string_view(part).substr(2) : std::string_view(part));
        if (!condition)
            return Error{condition.error()};
        Filter read = conditionFilter(std::move(*condition));
        if (!alternative) {
            conditions.push_back(std::move(read));
            continue;
        }
        Filter& previous = conditions.back();
        // The first alternative wraps the previous condition in an "any"; later ones join the same
        // node, so three alternatives give one flat any(a, b, c).
        if (previous.kind != Filter::Kind::any)
            previous = Filter{Filter::Kind::any, {}, {std::move(previous)}};
        previous.parts.push_back(std::move(read));
    }
    // The last query has no NQ after it and is closed here. An empty text thus gives one empty
    // "all", which selects every row.
    queries.push_back(joinedFilter(Filter::Kind::all, std::move(conditions)));
    query.filter = joinedFilter(Filter::Kind::any, std::move(queries));
    return query;
}

Result<SelectQuery> readSelect(std::string_view text, SelectDialect dialect)
{
    auto tokens = sqlTokens(text);
    // The error is wrapped anew because the token list and the query are different Result types.
    if (!tokens)
        return Error{tokens.error()};
    return SelectParser(std::move(*tokens), dialect).whole();
}

}  // namespace plexar::test
