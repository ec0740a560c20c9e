#pragma once
// The messages of a session's form message bar.
#include <string>
#include <vector>

#include "util/argb.h"
#include "util/subscribers.h"

namespace plexar {

// What the form message bar shows, the messages it showed during the run and the colour of
// the last. Listeners hear the text when it changes.
class FormMessages final {
public:
    using Listener = Subscribers<std::string>::Subscriber;

    // The text the bar shows now.
    const std::string& text() const { return _text; }
    const std::vector<std::string>& sessionFormMessages() const { return _messages; }
    Argb formMessageBackgroundColor() const { return _backgroundColor; }

    // Shows the text in the colour and keeps it among the messages of the run, unless it
    // says nothing (empty or blank). The colour comes first: listeners read it when they
    // hear the new text.
    void show(std::string text, Argb color);
    // Shows the texts one under the other in the colour, each kept as a message of its own.
    void showEach(const std::vector<std::string>& texts, Argb color);
    // The bar shows no text.
    void clearText() { setText({}); }

    // Listeners hear only changes: showing the current text again stays silent.
    int subscribe(Listener listener) { return _listeners.add(std::move(listener)); }
    void unsubscribe(int id) { _listeners.remove(id); }

private:
    void setText(std::string text);

    std::string _text;
    std::vector<std::string> _messages;
    Argb _backgroundColor = 0xFFFFFF00;
    Subscribers<std::string> _listeners;
};

}  // namespace plexar
