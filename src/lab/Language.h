#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QCoreApplication;

// The language the program speaks: English, its own words, or one of the languages it has a
// catalogue for. It follows the locale as programs on this desktop do — LANGUAGE (a list by
// preference), then LC_ALL, LC_MESSAGES and LANG — unless --lang names one.

// The catalogues the program carries, by name: "de", "fr", "es", "pt_BR", "nl".
QStringList catalogueNames();

// The catalogue for a locale's or a user's name for a language ("de_AT.UTF-8", "pt",
// "pt-BR", "fr_CA@euro"): the language with its region where the program has that, the
// language alone where it has that, Brazilian Portuguese for any Portuguese. "en" and
// English locales, "C" and "POSIX" are English, which needs no catalogue (an empty name).
// Nothing for a language the program does not have.
std::optional<QString> catalogueFor(const QString& language);

// The language to speak: the named one if given, else the first the environment names that
// the program has, else English. `unknown` is set to the name asked for that the program
// has no catalogue for, if any.
QString chooseLanguage(const std::optional<QString>& named,
                       const std::function<QString(const char*)>& environment,
                       QString* unknown = nullptr);

// The language to speak in this process: chooseLanguage with the process's environment.
QString languageToSpeak(const std::optional<QString>& named = std::nullopt,
                        QString* unknown = nullptr);

// The value of the --lang option among the program's arguments, read ahead of the others so
// that everything the command line says is said in that language.
std::optional<QString> languageNamedIn(int argc, char* argv[]);

// Installs the catalogue (the program's, and the toolkit's own for its dialogs) in the
// application, in place of the language spoken before; an empty name speaks English.
void speak(QCoreApplication& application, const QString& catalogue);

// The catalogue last installed, empty for English.
QString spokenCatalogue();

// The locale that writes dates in the language spoken: the desktop's own where it speaks
// that language (its region's ways kept: de_AT, en_GB), else the language's.
QLocale spokenLocale();
