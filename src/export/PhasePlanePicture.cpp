/*
 * Gathers what the phase plane shows of a run and wraps it as a picture that can be drawn again
 * later. shownRunOf works out the slow figures once; phasePlaneOf joins them with the quicker
 * ones, the true orbit, the kept runs and the observed data; phasePlanePicture pairs a function
 * that draws this plane with a screen image of it. The true orbit, the true period and the plane's
 * own run all begin at the first record, so a run needs at least one.
 */
#include "export/PhasePlanePicture.h"

#include "analysis/ConservedQuantity.h"
#include "analysis/HalfStepCheck.h"
#include "analysis/RunArchive.h"
#include "analysis/TrueOrbit.h"
#include "analysis/TruePeriod.h"
#include "export/CanvasText.h"
#include "export/FigureText.h"
#include "export/SpokenPhrase.h"
#include "export/TimeUnitWords.h"
#include "graph/PhasePlaneDrawing.h"
#include "graph/PictureText.h"
#include "graph/RunPalette.h"
#include "platform/Numbers.h"
#include "platform/RasterCanvas.h"

#include <cmath>

namespace {

// The reason a figure is undefined, as the plain core gives it, in the language spoken.
std::string spokenReason(const std::string& reason) {
    return spoken(Phrase{reason.c_str(), {}}).toStdString();
}

// A figure, a time with its unit where one is given, or undefined with its reason.
// The caption is the picture's words and the unit the model's; the reason is the plain core's.
FigureLine figureLine(const QString& caption, const std::string& value, const RunFigure& figure,
                      const std::string& timeUnit = {}) {
    // An empty value text is the sign of an undefined figure. A line therefore carries either a
    // value or a reason: "52.1" with the unit "weeks" becomes "52.1 weeks" and leaves the reason
    // empty.
    if (value.empty())
        return {caption.toStdString(), {}, spokenReason(figure.reason)};
    return {caption.toStdString(), timeUnit.empty() ? value : value + " " + timeUnit, {}};
}

// The populations at rest, named as the data name their counts where data are shown.
FigureLine equilibriumLine(const Coefficients& k, const ObservedData* data) {
    const std::string caption = PictureText::tr("Equilibrium: ").toStdString();
    const PhasePoint rest = equilibrium(k);
    // Lotka–Volterra's equilibrium is shown with its orbits; another model's wherever it has
    // one inside the quadrant.
    if (k.model == Model::LotkaVolterra && !hasClosedOrbits(k))
        return {caption, {}, spokenReason(QT_TRANSLATE_NOOP("Phrase", "no closed orbits"))};
    // A coordinate that is infinite or not a number counts as having no equilibrium, and is caught
    // here before it can be written as a population.
    if (!std::isfinite(rest.rabbits) || !std::isfinite(rest.foxes))
        return {caption,
                {},
                spokenReason(QT_TRANSLATE_NOOP("Phrase",
                                               "no equilibrium with both populations above zero"))};
    const QString rabbits = QString::fromStdString(roundedText(rest.rabbits));
    const QString foxes = QString::fromStdString(roundedText(rest.foxes));
    // All the texts go into one arg call, so a name from the data that happens to contain "%3" is
    // shown as it stands.
    return {caption,
            (data ? PictureText::tr("%1 %2, %3 %4", "each population at rest and its name")
                        .arg(rabbits, QString::fromStdString(data->rabbitsName), foxes,
                             QString::fromStdString(data->foxesName))
                  : PictureText::tr("%1 rabbits, %2 foxes").arg(rabbits, foxes))
                .toStdString(),
            {}};
}

PhasePoint startOf(std::span<const PopulationRecord> records) {
    return {records.front().rabbits, records.front().foxes};
}

} // namespace

// The result views the records through a span and does not own them, so their storage must outlive
// it.
ShownRun shownRunOf(const Population& population) {
    // The values follow the order of ShownRun's fields. The two figures start empty because they
    // are worked out from the fields set here.
    ShownRun run{population.parameters(), population.records(), population.leftRangeAt(), {}, {}};
    run.truePeriod = truePeriod(run.parameters.coefficients, startOf(run.records));
    run.halfStepChange = halfStepFigure(run.parameters, run.records, run.leftRangeAt);
    return run;
}

// Model and coefficients are left out, so two runs that differ only in those get the same label.
std::string runLabel(const ModelParameters& parameters) {
    return PictureText::tr("%1, step %2")
        .arg(QString::fromLatin1(nameOf(parameters.method).data(),
                                 qsizetype(nameOf(parameters.method).size())),
             QString::fromStdString(platform::shortestText(parameters.step)))
        .toStdString();
}

// Each run the archive keeps at once has a look of its own.
static_assert(KeptRunLooks >= RunArchive::MaxKeptRuns);

// A name given to a run, as long as a legend's entry shows whole among twelve.
constexpr std::size_t LongestRunName = 24;

// Hidden runs are skipped, but the others keep their stored number and look: with run 2 of three
// hidden, runs 1 and 3 keep their numbers and colours.
std::vector<ComparedRun> comparedRuns(const std::deque<KeptRun>& runs) {
    std::vector<ComparedRun> shown;
    for (const KeptRun& run : runs)
        if (run.shown) {
            const RunLook look = keptRunLook(run.look);
            shown.push_back({run.records, look.color, run.number, look.dotted,
                             run.parameters.timeUnit, canvasText(run.name, LongestRunName),
                             run.leftRangeAt.has_value()});
        }
    return shown;
}

PhasePlane phasePlaneOf(const ShownRun& run, std::vector<PhasePoint> trueOrbit,
                        std::vector<ComparedRun> keptRuns,
                        std::shared_ptr<const ObservedData> data) {
    const Coefficients& k = run.parameters.coefficients;
    const RunFigures figures = runFigures(k, run.records);
    // Goes to the three periods alone; drift and half-step change are not times and are written
    // without it.
    const std::string unit = drawnTimeUnit(run.parameters.timeUnit);
    std::vector<FigureLine> lines = {
        figureLine(PictureText::tr("Drift: "), driftText(figures.drift), figures.drift),
        figureLine(PictureText::tr("Measured period: "), periodText(figures.measuredPeriod),
                   figures.measuredPeriod, unit),
        figureLine(PictureText::tr("True period: "), periodText(run.truePeriod), run.truePeriod,
                   unit),
        figureLine(PictureText::tr("Small-oscillation period: "),
                   periodText(smallOscillationPeriod(k)), smallOscillationPeriod(k), unit),
        figureLine(PictureText::tr("Half-step change: "), changeText(run.halfStepChange),
                   run.halfStepChange),
        equilibriumLine(k, data.get())};
    // The line appears only for a run that left the range. Its time is the step number times the
    // step size, multiplied in long double: step 120 at a size of 0.5 is time 60.
    if (run.leftRangeAt)
        lines.push_back({PictureText::tr("Left the range at step ").toStdString(),
                         PictureText::tr("%1, time %2")
                             .arg(QString::fromStdString(platform::intToText(*run.leftRangeAt)),
                                  QString::fromStdString(timeText((long double)*run.leftRangeAt *
                                                                  run.parameters.step)))
                             .toStdString(),
                         {}});
    PhasePlane plane;
    plane.run = run.records;
    // Without closed orbits the plane's equilibrium keeps its default. equilibriumLine applies
    // this test to Lotka–Volterra alone and goes by finite coordinates for other models.
    if (hasClosedOrbits(k))
        plane.equilibrium = equilibrium(k);
    plane.trueOrbit = std::move(trueOrbit);
    plane.figures = std::move(lines);
    plane.keptRuns = std::move(keptRuns);
    // Moved only after the figure lines are built, since equilibriumLine reads the names from it.
    plane.data = std::move(data);
    plane.runLeftRange = run.leftRangeAt.has_value();
    plane.runLabel = PictureText::tr("Run: %1")
                         .arg(QString::fromStdString(runLabel(run.parameters)))
                         .toStdString();
    return plane;
}

GraphPicture phasePlanePicture(PhasePlane plane, QSize size, const QImage& screenPicture) {
    // The function owns its plane and size, so it can still draw after this call has returned.
    const auto draw = [plane = std::move(plane), size](platform::Canvas& canvas, int scale) {
        DrawPhasePlane(canvas, scale, size.width(), size.height(), plane);
    };
    return GraphPicture{size, draw, screenPicture, QStringLiteral("Veltrane phase plane"),
                        QStringLiteral("Rabbits against foxes: the run's orbit and the true "
                                       "system's closed orbit")};
}

GraphPicture phasePlanePicture(const Population& population, QSize size,
                               std::vector<ComparedRun> keptRuns,
                               std::shared_ptr<const ObservedData> data) {
    const ShownRun run = shownRunOf(population);
    // The orbit starts from the run's first record, the same point shownRunOf used for the true
    // period.
    PhasePlane plane =
        phasePlaneOf(run, trueOrbit(run.parameters.coefficients, startOf(run.records)),
                     std::move(keptRuns), std::move(data));
    platform::RasterCanvas screen(size.width(), size.height());
    {
        // The inner scope ends the batch before the image is taken from the canvas.
        const platform::RasterCanvas::Batch batch(screen);
        DrawPhasePlane(screen, platform::ScreenScale, size.width(), size.height(), plane);
    }
    // The plane is given away only now, after the screen drawing, so the image and any later
    // drawing come from the same content.
    return phasePlanePicture(std::move(plane), size, screen.image());
}
