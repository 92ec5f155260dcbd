#include "platform/UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

namespace {
UrlOpenerHook& urlOpenerHook() {
    // The desktop's answer is not looked at: a link that cannot be opened changes nothing.
    static UrlOpenerHook hook = [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); };
    return hook;
}
} // namespace

void openUrl(const QString& url) {
    urlOpenerHook()(url);
}

UrlOpenerHook setUrlOpenerHook(UrlOpenerHook hook) {
    return std::exchange(urlOpenerHook(), std::move(hook));
}

} // namespace platform
