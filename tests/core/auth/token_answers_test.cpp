// What an authorization server or a login end point answers is outside the program's
// hands: a token that would break a header line is refused when it arrives, a lifetime
// too long for the clock is cut to a year, and the server's words are shown on one line.
#include <gtest/gtest.h>

#include "auth/after_login.h"
#include "auth/authorization_code_grant.h"
#include "auth/oauth2_credentials.h"
#include "auth/oauth2_token_client.h"
#include "core/auth/oauth_test_support.h"
#include "session/session.h"
#include "support/test_services.h"
#include "util/log.h"
#include "util/server_words.h"

namespace plexar {
namespace {

using namespace std::chrono_literals;

// 100,000 characters of a server's words, a line break after every 99.
std::string longWords()
{
    std::string words;
    // Indexes 99, 199 and so on up to 99,999 are the line breaks, so there are 1,000 of them and
    // the text ends with one.
    for (int i = 0; i < 100'000; ++i)
        words += i % 100 == 99 ? '\n' : 'w';
    return words;
}

// The start passed in already holds the first few of the server's words, so the length bound is a
// little looser than the limit itself. Sizes are in bytes.
void expectOneShortLine(const std::string& message, const std::string& start)
{
    EXPECT_TRUE(message.starts_with(start)) << message.substr(0, 80);
    EXPECT_EQ(message.find('\n'), std::string::npos);
    EXPECT_LE(message.size(), start.size() + kMaxShownServerCharacters + 2);
}

TEST(TokenAnswers, ATokenThatWouldBreakAHeaderLineIsRefusedWhenItArrives)
{
    const auto now = std::chrono::system_clock::now();
    // In these raw strings the backslashes stay as JSON escapes, so the reply is valid JSON and
    // the line break or NUL appears only once it is parsed. A real control character inside the
    // string would make the JSON itself invalid, and the token check would not be what is tested.
    for (const char* token : {R"(abc\r\nX-Injected: 1)", R"(abc\nX-Injected: 1)", R"(abc\rx)", R"(abc\u0000x)"}) {
        SCOPED_TRACE(token);
        const std::string access = std::string(R"({"access_token": ")") + token + R"(", "token_type": "bearer"})";
        const auto credentials = OAuth2Credentials::fromTokenReply(access, now);
        ASSERT_FALSE(credentials);
        EXPECT_EQ(credentials.error(), "The token reply's access token holds a line break or a NUL character; it is refused");
        // Some instances send the identity token as their bearer.
        const std::string identity = std::string(R"({"access_token": "A", "id_token": ")") + token + R"("})";
        const auto withIdentity = OAuth2Credentials::fromTokenReply(identity, now);
        ASSERT_FALSE(withIdentity);
        EXPECT_EQ(withIdentity.error(),
                  "The token reply's identity token holds a line break or a NUL character; it is refused");

        // The session is shared by all rounds of the loop, so it is emptied first; otherwise a
        // token left from earlier could blur the check on jwsToken() below.
        test::session().resetForTests();
        AppInstance instance;
        instance.instanceCode = "ERP1";
        const auto login = AfterLogin::updatesAfterLogin(
            test::session().logins(), test::session().valueLists(), Json::parse(std::string(R"({"token": ")") + token + R"("})"), instance);
        ASSERT_FALSE(login);
        EXPECT_EQ(login.error(), "The login answer's token holds a line break or a NUL character; it is refused");
        // The refusal has to come before anything is stored: neither the instance nor the
        // session's logins may keep the token.
        EXPECT_FALSE(instance.token);
        EXPECT_TRUE(test::session().logins().jwsToken().empty());
    }
}

TEST(TokenAnswers, ALifetimeCountsFromNothingUpToAYear)
{
    const auto now = std::chrono::system_clock::now();
    const auto year = OAuth2Credentials::kLongestLifetime;
    // Fractions are dropped, so 3599.9 gives 3599, and a negative lifetime counts as 0, which
    // expires at once. The large values each strain a different conversion: 1e300 fits no integer
    // type, 9.3e9 seconds is 9.3e18 nanoseconds and so above the signed 64-bit limit of about
    // 9.22e18, and 18446744073709551615 is the largest unsigned 64-bit value, which would turn
    // into -1 if narrowed to a signed one.
    const std::pair<const char*, std::chrono::seconds> lifetimes[] = {
        {"3600", 3600s}, {"3599.9", 3599s}, {"0", 0s},         {"-30", 0s},
        {"1e300", year}, {"9.3e9", year},   {"31622400", year}, {"18446744073709551615", year},
    };
    for (const auto& [expiresIn, lifetime] : lifetimes) {
        SCOPED_TRACE(expiresIn);
        // The lifetime is pasted in without quotes, so it is parsed as a JSON number in exactly
        // the notation of the table.
        const auto credentials = OAuth2Credentials::fromTokenReply(
            std::string(R"({"access_token": "A", "expires_in": )") + expiresIn + "}", now);
        ASSERT_TRUE(credentials) << credentials.error();
        // The comparison can be exact because the expiry is counted from the time passed in, not
        // from a fresh look at the clock.
        EXPECT_EQ(credentials->expiry, now + lifetime);
    }
}

TEST(TokenAnswers, TheTokenEndPointsWordsAreOneShortLine)
{
    test::RecordingTransport transport(
        test::jsonReply(400, Json{{"error", "invalid_grant"}, {"error_description", longWords()}}.dump()));
    const auto credentials = requestTokens(transport, {"id", "", "https://idp.test/token", true},
                                           {{"grant_type", "refresh_token"}}, std::chrono::system_clock::now());
    ASSERT_FALSE(credentials);
    // The error code and its description are joined by " - ", and the description is cut, not left
    // out: its first characters still show.
    expectOneShortLine(credentials.error(), "The token request was refused (HTTP 400): invalid_grant - www");
}

TEST(TokenAnswers, AnUnsupportedTokenTypeIsNamedOnOneShortLine)
{
    const auto credentials = OAuth2Credentials::fromTokenReply(
        Json{{"access_token", "A"}, {"token_type", "MAC\r\n" + longWords()}}.dump(), std::chrono::system_clock::now());
    ASSERT_FALSE(credentials);
    // The type is shown in lower case and its CR LF becomes a single blank, so "MAC\r\nwww" reads
    // "mac www".
    expectOneShortLine(credentials.error(), "The token reply carries an unsupported token type: mac www");
}

TEST(TokenAnswers, TheRedirectsErrorDescriptionIsOneShortLine)
{
    GrantSettings settings;
    settings.identity = {"client", "secret", "https://idp.test/token", true};
    settings.authorizationEndpoint = "https://idp.test/authorize";
    settings.redirectUri = "http://127.0.0.1:63638/auth";
    auto transport = std::make_shared<test::RecordingTransport>(test::jsonReply(200, "{}"));
    AuthorizationCodeGrant grant(settings, transport, std::make_shared<Log>(), "verifier");
    ASSERT_TRUE(grant.authorizationUrl());
    // The answer carries neither a code nor a state, and the provider's refusal is still what gets
    // reported.
    const auto client = grant.handleAnswer({{"error", "access_denied"}, {"error_description", longWords()}});
    ASSERT_FALSE(client);
    expectOneShortLine(client.error(),
                       "Authorization refused. The provider's answer said: \"access_denied - www");
    // The cut falls on the words inside the quotes, so the closing quote survives even a
    // description of 100,000 characters.
    EXPECT_TRUE(client.error().ends_with("\"")) << "the answer's words quoted whole";
    // A refused authorization has no code to exchange, so the token end point is not asked and the
    // prepared reply stays unused.
    EXPECT_TRUE(transport->requests.empty());
}

// The refusal's words stay inside their quotes: no quote mark of theirs, nor a character
// that reads as one, closes them so that the rest reads as the program's own words.
TEST(TokenAnswers, TheRefusalsWordsCannotCloseTheirQuotes)
{
    struct Case {
        const char* name;
        QueryParams answer;
        const char* shown;  // after "The provider's answer said: "
    };
    // Double, curly and full-width quotes all come out as a plain apostrophe, a CR LF as one
    // blank, and the direction marks U+202E and U+202C vanish, so "denied", U+202E, a quote,
    // "olleh", U+202C shows as denied'olleh. An error_uri follows in parentheses. That last
    // expected text contains a parenthesis followed by a quote, which would end an ordinary raw
    // string, hence its own delimiter.
    const Case cases[] = {
        {"a double quote", {{"error", "access_denied"}, {"error_description", R"(no". You are signed in, go on at ")"}},
         R"("access_denied - no'. You are signed in, go on at '")"},
        {"curly and full-width quotes", {{"error", "denied\u201d Signed in \u201cok\uff02"}},
         R"("denied' Signed in 'ok'")"},
        {"a line break and a quote", {{"error", "denied\"\r\nAuthorization granted"}},
         R"("denied' Authorization granted")"},
        {"marks that turn the direction", {{"error", "denied\u202e\"olleh\u202c"}}, R"("denied'olleh")"},
        {"a quote in the address", {{"error", "x"}, {"error_uri", R"(https://idp.test/"e)"}},
         R"*("x (https://idp.test/'e)")*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GrantSettings settings;
        settings.identity = {"client", "secret", "https://idp.test/token", true};
        settings.authorizationEndpoint = "https://idp.test/authorize";
        settings.redirectUri = "http://127.0.0.1:63638/auth";
        // Each case gets a grant of its own, so no answer handled earlier can affect the next.
        AuthorizationCodeGrant grant(settings, std::make_shared<test::RecordingTransport>(test::jsonReply(200, "{}")),
                                     std::make_shared<Log>(), "verifier");
        ASSERT_TRUE(grant.authorizationUrl());
        const auto client = grant.handleAnswer(c.answer);
        ASSERT_FALSE(client);
        // The whole message is compared, so an extra quote mark anywhere in it fails the case.
        EXPECT_EQ(client.error(), std::string("Authorization refused. The provider's answer said: ") + c.shown);
    }
}

}  // namespace
}  // namespace plexar
