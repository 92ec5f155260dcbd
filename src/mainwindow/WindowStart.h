#pragma once

#include "lab/Session.h"

#include <QString>

#include <optional>

// Opens the main window on the desktop's display and runs until it closes: in the language
// of the catalogue (empty for English), with a session's work when one is given, shown in
// the Explorer. Without a display, says so and returns 1.
int openWindow(char* program, const QString& catalogue,
               const std::optional<Session>& session = std::nullopt);
