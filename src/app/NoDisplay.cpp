#include "app/NoDisplay.h"

#include <QString>
#include <QTranslator>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler previousHandler = nullptr;
QString spokenCatalogue;

// The words in the catalogue's language, read from the catalogue itself: the toolkit may
// give up before an application object can speak it.
QString said(const QString& catalogue, const char* words) {
    QTranslator translator;
    if (!catalogue.isEmpty() && translator.load(QStringLiteral(":/i18n/veltrane_") + catalogue)) {
        const QString translated = translator.translate("NoDisplay", words);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(words);
}

bool named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

void onToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The toolkit gives up on the platform in one fatal message before it aborts.
    if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin")))
        std::_Exit(reportNoDisplay(spokenCatalogue));
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

bool displayNamed() {
    return named("QT_QPA_PLATFORM") || named("WAYLAND_DISPLAY") || named("DISPLAY");
}

int reportNoDisplay(const QString& catalogue) {
    const QString text = said(
        catalogue,
        QT_TRANSLATE_NOOP("NoDisplay", "veltrane: No display found: the window needs a desktop to "
                                       "show on.\nWithout one, veltrane runs the model from its "
                                       "command line and saves the\nnumbers and pictures; see "
                                       "veltrane --help.\n"));
    std::fputs(text.toLocal8Bit().constData(), stderr);
    return 1;
}

void reportUnreachableDisplay(const QString& catalogue) {
    spokenCatalogue = catalogue;
    previousHandler = qInstallMessageHandler(onToolkitMessage);
}
