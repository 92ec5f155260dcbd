// The step just taken, drawn in the phase plane as an arrow along the tangent at its start.
#include "graph/TangentArrow.h"
#include "export/PhasePlanePicture.h"
#include "graph/PhasePlaneDrawing.h"
#include "graph/RunPalette.h"
#include "support/RecordingCanvas.h"
#include "support/StartedModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

struct Segment {
    double x1, y1, x2, y2;
    int width;
    double dx() const { return x2 - x1; }
    double dy() const { return y2 - y1; }
    double length() const { return std::hypot(dx(), dy()); }
};

// The lines drawn in the colour, each a MoveTo and the LineTo after it, with the pen's width.
std::vector<Segment> segmentsInColor(const std::vector<std::string>& calls,
                                     platform::TColor color) {
    char wanted[32];
    std::snprintf(wanted, sizeof wanted, "PenColor %06X", unsigned(color));
    std::vector<Segment> segments;
    bool inColor = false;
    int width = 0, x = 0, y = 0, fromX = 0, fromY = 0;
    for (const std::string& call : calls) {
        if (call.rfind("PenColor ", 0) == 0)
            inColor = call == wanted;
        std::sscanf(call.c_str(), "PenWidth %d", &width);
        if (std::sscanf(call.c_str(), "MoveTo %d,%d", &x, &y) == 2) {
            fromX = x;
            fromY = y;
        }
        if (inColor && std::sscanf(call.c_str(), "LineTo %d,%d", &x, &y) == 2)
            segments.push_back({double(fromX), double(fromY), double(x), double(y), width});
    }
    return segments;
}

double angleBetween(double ax, double ay, double bx, double by) {
    return std::acos(
        std::clamp((ax * bx + ay * by) / std::hypot(ax, ay) / std::hypot(bx, by), -1.0, 1.0));
}

class TangentArrow : public ::testing::Test {
protected:
    static constexpr int Scale = 4;
    ModelParameters parameters = defaultParameters();
    std::unique_ptr<Population> run;

    // A run by the method of `steps` steps of 50, its last shown as a step along the tangent.
    PhasePlane planeAfter(Method method, int steps, PhasePoint start = DefaultStart) {
        parameters.method = method;
        parameters.step = 50;
        run = std::make_unique<Population>();
        run->start(parameters, start);
        advance(*run, steps);
        const PopulationRecord& from = run->records()[std::size_t(steps - 1)];
        PhasePlane plane = phasePlaneOf({parameters, run->records(), std::nullopt, {}, {}}, {});
        plane.tangentStep = tangentStep(parameters, {from.rabbits, from.foxes});
        return plane;
    }
    // The purple lines inside the plot area, not the legend's sample.
    static std::vector<Segment> arrowOf(const std::vector<std::string>& calls,
                                        const PhasePlaneLayout& layout) {
        std::vector<Segment> inside = segmentsInColor(calls, TangentStepColor);
        std::erase_if(inside, [&](const Segment& s) { return s.y1 < layout.top * Scale; });
        return inside;
    }
};

// The thin line along the tangent points the way the rates at the step's start point, mapped
// onto the canvas; the heavy shaft runs from the start's place to the end's, and the head's
// two sides leave the end backwards at 25 degrees either side.
TEST_F(TangentArrow, PointsAlongTheRatesAtTheStepsStart) {
    for (const int steps : {40, 160, 300, 450}) {
        SCOPED_TRACE(steps);
        const PhasePlane plane = planeAfter(Method::Rk4, steps);
        RecordingCanvas canvas;
        DrawPhasePlane(canvas, Scale, 640, 480, plane);
        const PhasePlaneLayout layout = phasePlaneLayout(plane, 640, 480);
        const std::vector<Segment> arrow = arrowOf(canvas.calls, layout);
        ASSERT_EQ(arrow.size(), 4u);

        const Coefficients& k = parameters.coefficients;
        const long double r = plane.tangentStep->from.rabbits, f = plane.tangentStep->from.foxes;
        const long double dr = k.values[0] * r - k.values[1] * r * f;
        const long double df = k.values[2] * r * f - k.values[3] * f;
        // Rabbits across, foxes up: the canvas's y grows downwards.
        const double across = double(dr * (layout.right - 1 - layout.left) /
                                     (layout.rabbits.max - layout.rabbits.min));
        const double up =
            double(df * (layout.bottom - 1 - layout.top) / (layout.foxes.max - layout.foxes.min));
        const Segment& tangent = arrow[0];
        EXPECT_EQ(tangent.width, Scale);
        // Cut where it leaves the plot area.
        EXPECT_LE(tangent.length(), 2 * TangentReach * Scale + 2);
        EXPECT_GT(tangent.length(), TangentReach * Scale);
        EXPECT_LT(angleBetween(tangent.dx(), tangent.dy(), across, -up), 0.01);

        const Segment& shaft = arrow[1];
        EXPECT_EQ(shaft.width, 2 * Scale);
        const CanvasPoint from = canvasPoint(layout, plane.tangentStep->from, Scale);
        const CanvasPoint to = canvasPoint(layout, plane.tangentStep->to, Scale);
        EXPECT_NEAR(shaft.x1, double(from.x), 0.5);
        EXPECT_NEAR(shaft.y1, double(from.y), 0.5);
        EXPECT_NEAR(shaft.x2, double(to.x), 0.5);
        EXPECT_NEAR(shaft.y2, double(to.y), 0.5);
        EXPECT_LT(std::fabs(tangent.dx() * (shaft.y1 - tangent.y1) -
                            tangent.dy() * (shaft.x1 - tangent.x1)) /
                      tangent.length(),
                  1.5)
            << "the step's start lies on the tangent";

        for (const Segment& side : {arrow[2], arrow[3]}) {
            EXPECT_EQ(side.x1, shaft.x2);
            EXPECT_EQ(side.y1, shaft.y2);
            EXPECT_NEAR(side.length(), ArrowHeadLength * Scale, 1.5);
            EXPECT_NEAR(angleBetween(side.dx(), side.dy(), across, -up), M_PI * 155 / 180, 0.05);
        }
    }
}

// Explicit Euler's step is the step along the tangent: its arrow ends on the newest state.
TEST_F(TangentArrow, ExplicitEulersStepEndsOnTheNewestState) {
    const PhasePlane plane = planeAfter(Method::Euler, 25);
    EXPECT_EQ(plane.tangentStep->to, (PhasePoint{run->newest().rabbits, run->newest().foxes}));
    const PhasePlane rk4 = planeAfter(Method::Rk4, 25);
    EXPECT_NE(rk4.tangentStep->to, (PhasePoint{run->newest().rabbits, run->newest().foxes}));
}

// In a picture too small for the tangent's reach everything purple stays inside the plot area;
// at the equilibrium, where nothing changes, there is no arrow; and only a picture with a step
// names it in its legend.
TEST_F(TangentArrow, StaysInThePlotAreaAndIsNamedOnlyWhereShown) {
    for (const auto& [width, height] : {std::pair{220, 170}, std::pair{640, 480}}) {
        const PhasePlane plane = planeAfter(Method::Rk4, 100);
        RecordingCanvas canvas;
        DrawPhasePlane(canvas, Scale, width, height, plane);
        const PhasePlaneLayout layout = phasePlaneLayout(plane, width, height);
        const std::vector<Segment> arrow = arrowOf(canvas.calls, layout);
        ASSERT_FALSE(arrow.empty());
        for (const Segment& s : arrow)
            for (const auto& [x, y] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}}) {
                EXPECT_GE(x, layout.left * Scale) << width;
                EXPECT_LE(x, (layout.right - 1) * Scale) << width;
                EXPECT_GE(y, layout.top * Scale) << width;
                EXPECT_LE(y, (layout.bottom - 1) * Scale) << width;
            }
        const auto named = [](const PhasePlane& p) {
            for (const LegendEntry& entry : phasePlaneLegend(p))
                if (entry.text == "Step along the tangent")
                    return entry.color == TangentStepColor;
            return false;
        };
        EXPECT_TRUE(named(plane));
        PhasePlane without = plane;
        without.tangentStep.reset();
        EXPECT_FALSE(named(without));
    }

    const PhasePoint rest{135000, 120};
    const PhasePlane still = planeAfter(Method::Rk4, 3, rest);
    RecordingCanvas canvas;
    DrawPhasePlane(canvas, Scale, 640, 480, still);
    EXPECT_TRUE(arrowOf(canvas.calls, phasePlaneLayout(still, 640, 480)).empty());
}

} // namespace
