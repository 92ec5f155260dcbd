/*
 * Chooses a language from a name given or from the environment, and installs its catalogues. Each
 * name asked for goes through catalogueFor, which has three answers: a catalogue's name, an empty
 * string for English, and nothing for a language not carried. The choice is then held in one
 * variable that speak sets and that spokenCatalogue and spokenLocale read, so both answer for
 * English until speak is called.
 */
#include "lab/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

QString spoken;

const QStringList Catalogues = {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
                                QStringLiteral("pt_BR"), QStringLiteral("nl")};

// "de_AT.UTF-8@euro" as "de_AT"; "pt-BR" as "pt_BR".
QString bareName(QString name) {
    for (const QChar end : {QLatin1Char('.'), QLatin1Char('@')})
        if (const qsizetype at = name.indexOf(end); at >= 0)
            name.truncate(at);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    return name;
}

} // namespace

QStringList catalogueNames() {
    return Catalogues;
}

std::optional<QString> catalogueFor(const QString& language) {
    const QString name = bareName(language);
    if (name.isEmpty())
        return std::nullopt;
    const QString base = name.section(QLatin1Char('_'), 0, 0).toLower();
    if (name == QLatin1String("C") || name == QLatin1String("POSIX") || base == QLatin1String("en"))
        return QString();
    const QString region = name.section(QLatin1Char('_'), 1, 1).toUpper();
    const QString full = region.isEmpty() ? base : base + QLatin1Char('_') + region;
    // "fr_CA" becomes base "fr" and region "CA"; no catalogue has that full name, so the base
    // alone is found further down.
    if (Catalogues.contains(full))
        return full;
    // No catalogue is called plain "pt", so without this case "pt" and "pt_PT" would find nothing.
    if (base == QLatin1String("pt"))
        return QStringLiteral("pt_BR");
    if (Catalogues.contains(base))
        return base;
    return std::nullopt;
}

QString chooseLanguage(const std::optional<QString>& named,
                       const std::function<QString(const char*)>& environment, QString* unknown) {
    // A language given by name shuts out the environment: if it is not carried, the answer is
    // English.
    if (named) {
        if (const auto catalogue = catalogueFor(*named))
            return *catalogue;
        if (unknown)
            *unknown = *named;
        return {};
    }
    QStringList asked = environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // The first of these with a value hides the rest: with LC_ALL as de_DE and LANG as fr_FR,
    // French is not asked for.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = environment(variable);
        if (!value.isEmpty()) {
            asked << value;
            break;
        }
    }
    for (const QString& language : asked)
        if (const auto catalogue = catalogueFor(language))
            return *catalogue;
    // Reached only when no name asked for was found, so the first preference is the one reported.
    if (unknown && !asked.isEmpty())
        *unknown = asked.constFirst();
    return {};
}

QString languageToSpeak(const std::optional<QString>& named, QString* unknown) {
    return chooseLanguage(
        named, [](const char* variable) { return qEnvironmentVariable(variable); }, unknown);
}

std::optional<QString> languageNamedIn(int argc, char* argv[]) {
    const QByteArray option("--lang");
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        // As the last argument, --lang has no value to read and is passed over.
        if (argument == option && i + 1 < argc)
            return QString::fromLocal8Bit(argv[i + 1]);
        if (argument.startsWith(option + '='))
            return QString::fromLocal8Bit(argument.mid(option.size() + 1));
    }
    return std::nullopt;
}

QString spokenCatalogue() {
    return spoken;
}

QLocale spokenLocale() {
    const QLocale desktop;
    const QLocale language = spoken.isEmpty() ? QLocale(QLocale::English) : QLocale(spoken);
    // With German spoken, a de_AT desktop keeps its own ways, while a fr_FR one gives way to
    // German.
    return desktop.language() == language.language() ? desktop : language;
}

void speak(QCoreApplication& application, const QString& catalogue) {
    // The catalogues of the language spoken before give way.
    static QPointer<QTranslator> own;
    static QPointer<QTranslator> toolkit;
    for (QPointer<QTranslator>* installed : {&own, &toolkit}) {
        if (*installed)
            QCoreApplication::removeTranslator(*installed);
        // The application owns the translators; had it gone first, the pointers would be null, and
        // deleting null does nothing.
        delete installed->data();
    }
    spoken = catalogue;
    if (catalogue.isEmpty())
        return;
    own = new QTranslator(&application);
    if (own->load(QStringLiteral(":/i18n/veltrane_") + catalogue))
        QCoreApplication::installTranslator(own);
    toolkit = new QTranslator(&application);
    if (toolkit->load(QStringLiteral("qtbase_") + catalogue,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkit);
}
