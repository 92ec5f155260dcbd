#pragma once

#include <QCoreApplication>

// The words the command line says, its help and its errors, in the language it speaks:
// CommandLineText::tr("…") is their one translation context.
class CommandLineText {
    Q_DECLARE_TR_FUNCTIONS(CommandLineText)
};
