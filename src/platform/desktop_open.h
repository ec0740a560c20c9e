#pragma once
// Opens an address with the desktop's services, which belong to the application's thread:
// from another thread the call is carried over to it.
#include <QUrl>

namespace plexar {

// Waits for the desktop's answer: whether it took the request, which is all it tells: an
// opener it started may still fail or show nothing.
bool openOnApplicationThread(const QUrl& url);
// Does not wait; false only when there is no application to open it.
bool openLaterOnApplicationThread(const QUrl& url);

}  // namespace plexar
