#include "platform/SaveNotices.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace platform {

namespace {

struct NoticeHook {
    std::mutex mutex;
    SaveNoticeHook hook = [](const QString& text) {
        std::fprintf(stderr, "veltrane: %s\n", text.toLocal8Bit().constData());
    };
};

NoticeHook& noticeHook() {
    static NoticeHook instance;
    return instance;
}

} // namespace

// Saves run on the window's thread and on a sweep's: one notice at a time.
void tellOfSave(const QString& text) {
    NoticeHook& notices = noticeHook();
    const std::lock_guard lock(notices.mutex);
    notices.hook(text);
}

SaveNoticeHook setSaveNoticeHook(SaveNoticeHook hook) {
    NoticeHook& notices = noticeHook();
    const std::lock_guard lock(notices.mutex);
    return std::exchange(notices.hook, std::move(hook));
}

} // namespace platform
