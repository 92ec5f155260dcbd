#pragma once

#include <QString>

#include <functional>

namespace platform {

// Hands a link to the desktop, which opens it with the program for its scheme
// (a mail program for a mailto: link). Tests replace the hook.
using UrlOpenerHook = std::function<void(const QString& url)>;

void openUrl(const QString& url);
// Installs a new hook and returns the one it replaces.
UrlOpenerHook setUrlOpenerHook(UrlOpenerHook hook);

} // namespace platform
