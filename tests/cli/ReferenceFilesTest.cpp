// Every file the command line writes, against reference digests in reference-digests.txt:
// the table and the graph after 0, 80 and 32000 steps, and the default run's phase plane
// and summary. The window saves the same files (CommandLineTest compares them), so this is
// the one check that a saved file stays what it was.
//
// Where the digests come from. The program as it was at 3d78aa6, before the model core was
// reshaped, was built apart and wrote the same set; the current program's files were
// compared with its byte for byte.
// - The tables (TXT, CSV) and the graph as EMF, WMF, BMP, JPEG, GIF and PNG are identical:
//   their digests are the older program's.
// - The graph as SVG changed on purpose: its width and height are the screen size instead
//   of the recording's (which is four times as large), and every font-family names fallback
//   faces after its own; the file is written again by the toolkit's XML writer, which puts
//   each element on one line. Read as XML, nothing else differs. The digests are the
//   current program's.
// - The graph as PDF: its page is the screen size too. Compared without its creation date
//   and without its cross-reference table, whose byte offsets move with the length of the
//   date's time zone; the current program's digests.
// - The phase plane was redrawn on purpose (the true orbit, a legend, the start, more
//   figures) and claims the screen size too: the current program's digests in every format.
// - The summary keeps the older program's nine lines byte for byte and adds the true period,
//   the half-step change and the model after them: the current program's digest.
//
// The digests hold for the libraries of Debian 12 (Qt 6.4, zlib, libjpeg-turbo, giflib) and
// the program's own fonts, whatever fonts the system has: a library that writes other bytes
// shows up here, and its files need a look before their digests are replaced.
#include "support/BuiltProgram.h"
#include "support/TempFolder.h"
#include "support/WithoutCreationDate.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const GraphExtensions[] = {"emf", "wmf", "bmp", "jpg", "gif", "png", "svg", "pdf"};

// The runs that write the set: the table and the graph at three points of a run, from the
// start values alone to a full run; the default run's phase plane and summary.
std::vector<QStringList> referenceCommandLines() {
    std::vector<QStringList> lines;
    for (const char* steps : {"0", "80", "32000"}) {
        const QString name = QStringLiteral("steps-") + QLatin1String(steps);
        QStringList arguments{"--steps", steps, "--table", name + ".txt", "--table", name + ".csv"};
        for (const char* extension : GraphExtensions)
            arguments << "--graph" << name + '.' + QLatin1String(extension);
        lines.push_back(arguments);
    }
    QStringList summary{"--summary"};
    for (const char* extension : GraphExtensions)
        summary << "--phase-plane" << QStringLiteral("phase-plane.") + QLatin1String(extension);
    lines.push_back(summary);
    return lines;
}

// What the digest is taken of: the file, or a PDF without what changes from one save to the
// next.
QByteArray comparable(const QString& name, const QByteArray& bytes) {
    if (!name.endsWith(QLatin1String(".pdf")))
        return bytes;
    QByteArray file = withoutCreationDate(bytes);
    const qsizetype table = file.lastIndexOf("\nxref\n");
    const qsizetype end = file.lastIndexOf("%%EOF");
    if (table >= 0 && end > table)
        file.remove(table + 1, end - table - 1);
    return file;
}

std::string sha256(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

// The committed digests by file name; lines starting with # explain them.
std::map<std::string, std::string> referenceDigests() {
    QFile file(QStringLiteral(VELTRANE_REFERENCE_DIGESTS));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << "cannot read " << VELTRANE_REFERENCE_DIGESTS;
        return {};
    }
    std::map<std::string, std::string> digests;
    int number = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        ++number;
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const qsizetype gap = line.indexOf("  ");
        const QByteArray digest = line.left(gap);
        const QByteArray name = line.mid(gap + 2);
        const auto lowerHex = [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        };
        if (gap != 64 || name.isEmpty() || !std::all_of(digest.begin(), digest.end(), lowerHex)) {
            ADD_FAILURE() << "reference-digests.txt:" << number << " is not \"digest  name\"";
            continue;
        }
        if (!digests.emplace(name.toStdString(), digest.toStdString()).second)
            ADD_FAILURE() << "reference-digests.txt:" << number << " names " << name.constData()
                          << " again";
    }
    return digests;
}

// Every file of the set with the summary's standard output as summary.txt, each file as
// its digest is taken.
std::map<std::string, QByteArray> writeReferenceSet() {
    TempFolder folder;
    std::map<std::string, QByteArray> files;
    for (const QStringList& arguments : referenceCommandLines()) {
        const ProgramResult result = veltrane(arguments, folder.path());
        EXPECT_EQ(result.status, 0) << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.errors.isEmpty()) << result.errors.toStdString();
        if (arguments.contains(QLatin1String("--summary")))
            files["summary.txt"] = result.output;
    }
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
        files[name.toStdString()] = comparable(name, TempFolder::read(folder.path(name)));
    return files;
}

void expectReferenceDigests(const std::map<std::string, QByteArray>& files) {
    const std::map<std::string, std::string> expected = referenceDigests();
    ASSERT_FALSE(expected.empty());
    for (const auto& [name, digest] : expected) {
        const auto file = files.find(name);
        if (file == files.end())
            ADD_FAILURE() << name << " was not written";
        else
            EXPECT_EQ(sha256(file->second), digest) << name << " is not what it was";
    }
    for (const auto& [name, bytes] : files)
        EXPECT_TRUE(expected.count(name)) << name << " has no reference digest";
}

// Environment variables set for the program's runs, and set back after.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(std::vector<std::pair<const char*, const char*>> variables) {
        for (const auto& [name, value] : variables) {
            saved_.emplace_back(name, qEnvironmentVariableIsSet(name)
                                          ? std::optional<QByteArray>(qgetenv(name))
                                          : std::nullopt);
            qputenv(name, value);
        }
    }
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

TEST(ReferenceFiles, EveryFileIsWrittenAsBefore) {
    expectReferenceDigests(writeReferenceSet());
}

// Numbers in files are never locale-formatted and a picture holds no local time: the same
// bytes with German numbers and dates and a time zone nine hours east. The language stays
// English (the program runs with LANG=C.UTF-8), since a translated picture is meant to
// differ.
TEST(ReferenceFiles, DoNotDependOnTheLocaleOrTheTimeZone) {
    const ScopedEnvironment german(
        {{"LC_NUMERIC", "de_DE.UTF-8"}, {"LC_TIME", "de_DE.UTF-8"}, {"TZ", "Asia/Tokyo"}});
    expectReferenceDigests(writeReferenceSet());
}

// A font configuration for the program's runs, its cache in the folder: the fonts of the
// folders named and the rules given, beside the system's configuration or without it.
QByteArray fontConfiguration(const TempFolder& folder, bool withSystem, const QString& fonts,
                             const char* rules) {
    const QString text =
        QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>%1%2<cachedir>%3</cachedir>%4"
                       "</fontconfig>\n")
            .arg(withSystem ? QStringLiteral("<include>/etc/fonts/fonts.conf</include>")
                            : QString(),
                 fonts.isEmpty() ? QString() : QStringLiteral("<dir>%1</dir>").arg(fonts),
                 folder.path("cache"), QLatin1String(rules));
    const QString path = folder.path("fonts.conf");
    TempFolder::write(path, text.toUtf8());
    return QFile::encodeName(path);
}

// The file the font configuration at `configuration` draws a family with, as any program
// that asks it would; empty when it has none.
QString systemFontFile(const QByteArray& configuration, const char* family) {
    QProcess match;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), QFile::decodeName(configuration));
    match.setProcessEnvironment(environment);
    match.start(QStringLiteral("fc-match"), {QStringLiteral("--format=%{file}"), family});
    if (!match.waitForFinished() || match.exitCode() != 0)
        return QString();
    return QFile::decodeName(match.readAllStandardOutput());
}

// The version of the program's families the test puts in the system's place differs from
// the program's own: Debian's fonts-liberation2.
void expectAnotherVersion(const QString& folder) {
    for (const char* file : {"LiberationSans-Regular.ttf", "LiberationSerif-Regular.ttf"}) {
        const QByteArray other = TempFolder::read(folder + '/' + file);
        ASSERT_FALSE(other.isEmpty()) << "no " << file << " in " << folder.toStdString();
        ASSERT_NE(other, TempFolder::read(QStringLiteral(VELTRANE_OWN_FONTS) + '/' + file));
    }
}

// The desktop's own rendering rules, which would change the hinting of every text.
constexpr char DesktopRendering[] =
    "<match target=\"font\"><edit name=\"hintstyle\" mode=\"assign\"><const>hintfull</const>"
    "</edit><edit name=\"autohint\" mode=\"assign\"><bool>true</bool></edit></match>";

struct FontSurroundings {
    const char* name;
    bool withSystem;
    bool otherVersion;
    const char* rules;
};

void PrintTo(const FontSurroundings& surroundings, std::ostream* out) {
    *out << surroundings.name;
}

class ReferenceFilesUnderFonts : public ::testing::TestWithParam<FontSurroundings> {};

// The program draws every picture with its own fonts: the same bytes with no font installed
// at all, with only another version of its families, and with that version beside the
// system's fonts (where the system prefers it, the newer) under a desktop's own rendering
// rules.
TEST_P(ReferenceFilesUnderFonts, AreWrittenAsBefore) {
    const FontSurroundings& surroundings = GetParam();
    const QString otherFonts = QStringLiteral(VELTRANE_OTHER_LIBERATION_FONTS);
    if (surroundings.otherVersion)
        expectAnotherVersion(otherFonts);
    TempFolder folder;
    const QByteArray configuration =
        fontConfiguration(folder, surroundings.withSystem,
                          surroundings.otherVersion ? otherFonts : QString(), surroundings.rules);
    // What the system itself would draw the program's families with.
    for (const char* family : {"Liberation Sans", "Liberation Serif"}) {
        const QString file = systemFontFile(configuration, family);
        if (surroundings.otherVersion)
            EXPECT_TRUE(file.startsWith(otherFonts)) << family << ": " << file.toStdString();
        else
            EXPECT_TRUE(file.isEmpty()) << family << ": " << file.toStdString();
    }
    const ScopedEnvironment fonts({std::pair{"FONTCONFIG_FILE", configuration.constData()}});
    expectReferenceDigests(writeReferenceSet());
}

INSTANTIATE_TEST_SUITE_P(Fonts, ReferenceFilesUnderFonts,
                         ::testing::Values(FontSurroundings{"NoFontAtAll", false, false, ""},
                                           FontSurroundings{"OnlyAnotherVersion", false, true, ""},
                                           FontSurroundings{
                                               "AnotherVersionBesideTheSystemsOwnRendering", true,
                                               true, DesktopRendering}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
