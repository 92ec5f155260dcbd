#pragma once

#include <QByteArray>

// The toolkit wants a runtime folder of the user's own, and warns on standard error when
// XDG_RUNTIME_DIR names none (as for root, or a login without a session). A command prints
// nothing it was not asked for: where there is none, one is made for the program's life, in
// the system's temporary folder, readable by the user alone, and removed at the end.
class PrivateRuntimeFolder {
public:
    PrivateRuntimeFolder();
    ~PrivateRuntimeFolder();
    PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
    PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

private:
    // The folder made here; empty when the user's own was there.
    QByteArray made_;
};
