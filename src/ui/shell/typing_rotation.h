#pragma once
// Which part of which text a typing animation shows: the texts take turns, each typed
// out one character per tick during one run of the animation, the last followed by the
// first again.
#include <QString>
#include <QStringList>

namespace plexar {

class TypingRotation {
public:
    explicit TypingRotation(QStringList texts) : _texts(std::move(texts)) {}

    // The first character of the current text shows at once.
    void start() { _characterCount = 1; }
    // One more character, until the whole text shows.
    void tick()
    {
        if (_characterCount < currentText().size())
            ++_characterCount;
    }
    // A run of the animation ended: the next text, from its start.
    void runEnded()
    {
        _characterCount = 0;
        _stringIndex = _stringIndex + 1 >= _texts.size() ? 0 : _stringIndex + 1;
    }

    qsizetype characterCount() const { return _characterCount; }
    qsizetype stringIndex() const { return _stringIndex; }
    QString currentString() const { return currentText().left(_characterCount); }

private:
    QString currentText() const { return _texts.isEmpty() ? QString() : _texts.at(_stringIndex); }

    QStringList _texts;
    qsizetype _characterCount = 0;
    qsizetype _stringIndex = 0;
};

}  // namespace plexar
