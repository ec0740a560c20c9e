#include "session/form_messages.h"

namespace plexar {

void FormMessages::show(std::string text, Argb color)
{
    _backgroundColor = color;
    _messages.push_back(text);
    setText(std::move(text));
}

void FormMessages::setText(std::string text)
{
    if (text == _text)
        return;
    _text = std::move(text);
    _listeners.tell(_text);
}

}  // namespace plexar
