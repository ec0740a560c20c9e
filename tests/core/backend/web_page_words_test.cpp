// Which texts are web pages: those whose first markup, after blanks, comments and
// declarations, opens an <html> element or declares an HTML document.
#include "backend/web_page_words.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

TEST(WebPageWords, APageIsKnownByItsFirstMarkupAndNoOtherTextIsOne)
{
    const struct {
        const char* name;
        const char* text;
        bool page;
    } cases[] = {
        {"page", "<html><body>Down</body></html>", true},
        {"doctype after blanks and a comment", "\r\n <!-- gateway --> <!DOCTYPE html><p>x</p>", true},
        {"byte order mark", "\xEF\xBB\xBF<HTML lang=\"en\">", true},
        {"words that name a page", "Xhtml is not supported", false},
        {"a character before the tag name", "xhtml>", false},
        {"a character before a declaration", "X!> <html>", false},
        {"words after a comment", "<!-- note --> xhtml is not served here", false},
        {"another element first", "<p>html</p>", false},
        {"blanks only", " \n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isWebPage(c.text), c.page);
    }
}

}  // namespace
}  // namespace plexar
