#pragma once

#include <QPageSize>

namespace platform {

// The paper the user's locale prints on (LC_PAPER, as the C library reads the environment):
// Letter where its sheets are 216 mm wide, A4 everywhere else.
QPageSize localePaper();

} // namespace platform
