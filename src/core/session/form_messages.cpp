/*
 * Sets the colour and extends the message history before setText tells the listeners, so they find
 * both up to date when called.
 */
#include "session/form_messages.h"

#include "util/text_basics.h"

namespace plexar {

void FormMessages::show(std::string text, Argb color)
{
    _backgroundColor = color;
    if (!trimText(text).empty())
        _messages.push_back(text);
    // Blank text is left out of the history but still replaces what the bar shows.
    setText(std::move(text));
}

void FormMessages::showEach(const std::vector<std::string>& texts, Argb color)
{
    _backgroundColor = color;
    std::string shown;
    for (const std::string& text : texts) {
        if (trimText(text).empty())
            continue;
        _messages.push_back(text);
        shown += (shown.empty() ? "" : "\n") + text;
    }
    setText(std::move(shown));
}

void FormMessages::setText(std::string text)
{
    if (text == _text)
        return;
    _text = std::move(text);
    _listeners.tell(_text);
}

}  // namespace plexar
