#pragma once
// What a web page says, read the way a browser reads its markup: a server or a proxy that
// refuses a request often answers with an error page, and the user is shown its words,
// never its markup. Comments, scripts and style sheets say nothing to the reader, so
// their contents are no words of the page.
#include <string>
#include <string_view>

namespace plexar {

// Whether the text is a web page: after blanks, comments, an XML declaration and a
// document type, it opens with an <html> tag; or its document type is HTML.
bool isWebPage(std::string_view text);

// The page's words (read in its first 64 KiB): its title, or without one the text of the
// page. Tags part words; the contents of comments, <script> and <style> are left out,
// and the few character entities such pages hold are written out. Neither trimmed nor
// put on one line: util/server_words.h does that where the words are shown.
std::string webPageWords(std::string_view page);

}  // namespace plexar
