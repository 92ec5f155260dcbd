#pragma once

#include <QFileIconProvider>
#include <QMimeDatabase>

namespace platform {

// Tells a file's type and icon by its name alone, for the program's file dialogs. The
// toolkit's own provider reads a file's first bytes when its name says nothing, and some files
// never answer: as root, listing /proc would read /proc/kmsg and hang the window for good.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

private:
    QMimeDatabase mimeDatabase_;
};

} // namespace platform
