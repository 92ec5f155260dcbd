#include "graph/PhasePlaneDrawing.h"
#include "analysis/TrueOrbit.h"
#include "export/PhasePlanePicture.h"
#include "graph/RunPalette.h"
#include "support/RecordingCanvas.h"
#include "support/StartedModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <sstream>

namespace {

constexpr int Width = 640;
constexpr int Height = 480;

struct Point {
    double x;
    double y;
};

// The places of the MoveTo and LineTo calls made while the pen had the given colour.
std::vector<Point> linePointsInColor(const std::vector<std::string>& calls,
                                     platform::TColor color) {
    char wanted[32];
    std::snprintf(wanted, sizeof wanted, "PenColor %06X", unsigned(color));
    std::vector<Point> points;
    bool inColor = false;
    for (const std::string& call : calls) {
        if (call.rfind("PenColor ", 0) == 0)
            inColor = call == wanted;
        int x, y;
        if (inColor && (std::sscanf(call.c_str(), "MoveTo %d,%d", &x, &y) == 2 ||
                        std::sscanf(call.c_str(), "LineTo %d,%d", &x, &y) == 2))
            points.push_back({double(x), double(y)});
    }
    return points;
}

class PhasePlaneDrawing : public ::testing::Test {
protected:
    const Coefficients k = defaultParameters().coefficients;
    std::unique_ptr<Population> model = startedModel();

    void runFrom(double rabbits, double foxes, int steps) {
        model = startedModel(nullptr, {rabbits, foxes});
        advance(*model, steps);
    }
    std::vector<PhasePoint> orbit() const {
        return trueOrbit(k, {model->first().rabbits, model->first().foxes});
    }
    // The phase plane of the records, beside the kept runs; the figures that take runs of
    // their own left undefined.
    PhasePlane planeOf(std::span<const PopulationRecord> records,
                       std::vector<ComparedRun> kept = {}) const {
        const ShownRun run{defaultParameters(), records, std::nullopt, {}, {}};
        return phasePlaneOf(run, orbit(), std::move(kept));
    }
};

struct OrbitCase {
    double rabbits;
    double foxes;
    int scale;
};

class TrueOrbitDrawn : public PhasePlaneDrawing, public ::testing::WithParamInterface<OrbitCase> {};

// Every end of every dash, taken back from the canvas to populations through the plot area
// and the ranges, lies within a screen pixel of the level curve H = H(R0, F0): somewhere on
// a circle of one pixel around it H − H(R0, F0) has the other sign than at its centre. A
// place at or below zero population lies outside every orbit.
TEST_P(TrueOrbitDrawn, LiesOnTheLevelCurveThroughTheStartWithinAPixel) {
    const OrbitCase c = GetParam();
    runFrom(c.rabbits, c.foxes, 3000);
    const PhasePlane plane = planeOf(model->records());
    RecordingCanvas canvas;
    DrawPhasePlane(canvas, c.scale, Width, Height, plane);
    const PhasePlaneLayout plot = phasePlaneLayout(plane, Width, Height);
    // The true orbit's colour inside the plot area: not the legend's sample of it.
    std::vector<Point> dashes = linePointsInColor(canvas.calls, TrueOrbitColor);
    std::erase_if(dashes, [&](const Point& p) { return p.y < plot.top * c.scale; });

    const long double a = k.values[0], b = k.values[1], cc = k.values[2], d = k.values[3];
    const auto H = [&](long double R, long double F) {
        return cc * R - d * std::log(R) + b * F - a * std::log(F);
    };
    const long double level = H(c.rabbits, c.foxes);
    const PhasePlaneLayout layout = phasePlaneLayout(plane, Width, Height);
    const auto outside = [&](double x, double y) {
        const long double R = layout.rabbits.min + (x / c.scale - layout.left) /
                                                       (layout.right - 1 - layout.left) *
                                                       (layout.rabbits.max - layout.rabbits.min);
        const long double F = layout.foxes.min + (layout.bottom - 1 - y / c.scale) /
                                                     (layout.bottom - 1 - layout.top) *
                                                     (layout.foxes.max - layout.foxes.min);
        return R <= 0 || F <= 0 || H(R, F) > level;
    };
    const auto nearTheCurve = [&](const Point& p) {
        for (int k = 0; k < 32; ++k) {
            const double angle = k * M_PI / 16;
            if (outside(p.x + c.scale * std::cos(angle), p.y + c.scale * std::sin(angle)) !=
                outside(p.x, p.y))
                return true;
        }
        return false;
    };

    ASSERT_GT(dashes.size(), 200u);
    // Seen from the middle of the dashes, they go all the way round.
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const Point& p : dashes) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const Point middle{(left + right) / 2, (top + bottom) / 2};
    std::set<int> sectors;
    for (const Point& p : dashes) {
        EXPECT_TRUE(nearTheCurve(p)) << "at " << p.x << "," << p.y;
        sectors.insert(
            int(std::floor((std::atan2(p.y - middle.y, p.x - middle.x) + M_PI) / (M_PI / 6))) % 12);
    }
    EXPECT_EQ(sectors.size(), 12u);
}

INSTANTIATE_TEST_SUITE_P(Starts, TrueOrbitDrawn,
                         ::testing::Values(OrbitCase{90000, 200, 1}, OrbitCase{90000, 200, 4},
                                           OrbitCase{900000, 2000, 1}, OrbitCase{20000, 30, 1},
                                           OrbitCase{135000, 121, 1}));

// Whatever the run, every line, rectangle and text starts inside the picture: the ranges
// hold the whole run, the true orbit and the equilibrium.
TEST_F(PhasePlaneDrawing, EverythingDrawnLiesInsideThePicture) {
    // A log written record by record, as no start in the fields' ranges can make it.
    std::unique_ptr<PopulationLog> written;
    const auto expectInside = [&](const char* run) {
        const PhasePlane plane =
            written ? planeOf(std::span(written->data(), 3)) : planeOf(model->records());
        for (int scale : {1, 4}) {
            RecordingCanvas canvas;
            DrawPhasePlane(canvas, scale, Width, Height, plane);
            for (const std::string& call : canvas.calls) {
                std::istringstream in(call);
                std::string name, numbers;
                in >> name >> numbers;
                if (name != "MoveTo" && name != "LineTo" && name != "TextOut" &&
                    name != "Rectangle")
                    continue;
                int x = 0, y = 0;
                std::sscanf(numbers.c_str(), "%d,%d", &x, &y);
                EXPECT_TRUE(x >= 0 && x <= Width * scale && y >= 0 && y <= Height * scale)
                    << run << " at scale " << scale << ": " << call;
            }
        }
    };
    advance(*model, MaxStepCount);
    expectInside("full run from the defaults");
    runFrom(900000, 0, MaxStepCount);
    expectInside("no foxes, the rabbits growing to 3.85e10");
    runFrom(135000, 120, MaxStepCount);
    expectInside("start at the equilibrium");
    written = std::make_unique<PopulationLog>();
    (*written)[0] = model->first();
    (*written)[1] = {5, -3000, 50};
    (*written)[2] = {10, 1000, -40};
    expectInside("populations below zero");
}

// An undefined figure shows a stroke for its dash and the reason: the canvas writes Latin-1.
TEST_F(PhasePlaneDrawing, UndefinedFigureIsAStrokeAndItsReason) {
    runFrom(90000, 0, 10);
    RecordingCanvas canvas;
    DrawPhasePlane(canvas, 1, Width, Height, planeOf(model->records()));
    const auto at = std::find(canvas.calls.begin(), canvas.calls.end(), "TextOut 57,4 Drift: ");
    ASSERT_NE(at, canvas.calls.end());
    // "Drift: " is 7 characters of 5 units on the recording canvas, "M" one.
    EXPECT_EQ(std::vector<std::string>(at + 1, at + 4),
              (std::vector<std::string>{"MoveTo 93,10", "LineTo 96,10",
                                        "TextOut 97,4  (foxes at or below zero)"}));
}

// Kept runs lie beneath the live run, in their colours; the true orbit lies on top of
// every run, so that a run's thick orbit never hides it.
TEST_F(PhasePlaneDrawing, KeptRunsBeneathTheTrueOrbitOnTop) {
    advance(*model, 2000);
    const auto kept = startedModel(nullptr, {60000, 100});
    advance(*kept, 2000);
    RecordingCanvas canvas;
    DrawPhasePlane(canvas, 1, Width, Height,
                   planeOf(model->records(), {{kept->records(), keptRunLook(2).color, 3}}));
    const auto firstOf = [&](const std::string& call) {
        return std::find(canvas.calls.begin(), canvas.calls.end(), call) - canvas.calls.begin();
    };
    char keptPen[32], truePen[32];
    std::snprintf(keptPen, sizeof keptPen, "PenColor %06X", unsigned(keptRunLook(2).color));
    std::snprintf(truePen, sizeof truePen, "PenColor %06X", unsigned(TrueOrbitColor));
    EXPECT_GT(linePointsInColor(canvas.calls, keptRunLook(2).color).size(), 100u);
    EXPECT_LT(firstOf(keptPen), firstOf("PenColor 000000"));
    // The live run's orbit is the first thing drawn in black.
    EXPECT_GT(firstOf(truePen), firstOf("PenColor 000000"));
    EXPECT_NE(std::find_if(canvas.calls.begin(), canvas.calls.end(),
                           [](const std::string& call) {
                               return call.starts_with("TextOut ") && call.ends_with(" #3");
                           }),
              canvas.calls.end());
}

} // namespace
