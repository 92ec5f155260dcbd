// Each model's equilibrium where it has one inside the quadrant, and none where its closed
// form leaves it: the fox's gain no more than what its handling costs, or rabbits at rest
// beyond their capacity.
#include "analysis/Equilibrium.h"
#include "analysis/ConservedQuantity.h"
#include "simulation/Models.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

Coefficients modelWith(Model model, std::vector<std::pair<const char*, double>> values) {
    Coefficients k = defaultCoefficients(model);
    for (const auto& [symbol, value] : values)
        EXPECT_TRUE(setParameter(k, symbol, value)) << symbol;
    return k;
}

TEST(Equilibrium, IsNoneWhereTheClosedFormLeavesTheQuadrant) {
    const double b = defaultCoefficients(Model::RosenzweigMacArthur).values[1];
    const double c = defaultCoefficients(Model::RosenzweigMacArthur).values[2];
    const double d = defaultCoefficients(Model::RosenzweigMacArthur).values[3];
    // c = d·b·h exactly at this handling time: the foxes never gain more than they spend.
    const double breakEven = c / (d * b);
    const struct {
        const char* what;
        Coefficients k;
        bool exists;
    } cases[] = {
        {"crowded prey, capacity above d/c", modelWith(Model::LogisticPrey, {}), true},
        {"crowded prey, capacity below d/c", modelWith(Model::LogisticPrey, {{"K", 100000}}),
         false},
        {"type II below its break-even handling",
         modelWith(Model::RosenzweigMacArthur, {{"h", breakEven / 2}}), true},
        {"type II at its break-even handling",
         modelWith(Model::RosenzweigMacArthur, {{"h", breakEven}}), false},
        {"type II beyond it", modelWith(Model::RosenzweigMacArthur, {{"h", 2 * breakEven}}), false},
        {"type III beyond it",
         modelWith(Model::HollingIII,
                   {{"h", 2 * defaultCoefficients(Model::HollingIII).values[2] /
                              (defaultCoefficients(Model::HollingIII).values[3] *
                               defaultCoefficients(Model::HollingIII).values[1])}}),
         false},
        {"interference beyond break-even",
         modelWith(Model::BeddingtonDeAngelis, {{"h", 2 * breakEven}}), false},
        {"interference at rest past the capacity",
         modelWith(Model::BeddingtonDeAngelis, {{"K", 150000}}), false},
        {"Leslie–Gower, any positive values", modelWith(Model::LeslieGower, {{"h", 100}}), true},
    };
    for (const auto& c : cases) {
        const PhasePoint rest = equilibrium(c.k);
        EXPECT_EQ(std::isfinite(rest.rabbits) && std::isfinite(rest.foxes), c.exists) << c.what;
        if (c.exists) {
            EXPECT_GT(rest.rabbits, 0) << c.what;
            EXPECT_GT(rest.foxes, 0) << c.what;
        }
        EXPECT_FALSE(hasClosedOrbits(c.k)) << c.what;
    }
}

// With no interference, Beddington–DeAngelis rests where Rosenzweig–MacArthur does.
TEST(Equilibrium, OfInterferenceWithoutItIsTypeIIs) {
    const PhasePoint withoutInterference =
        equilibrium(modelWith(Model::BeddingtonDeAngelis, {{"i", 0}}));
    const PhasePoint typeII = equilibrium(defaultCoefficients(Model::RosenzweigMacArthur));
    EXPECT_DOUBLE_EQ(withoutInterference.rabbits, typeII.rabbits);
    EXPECT_DOUBLE_EQ(withoutInterference.foxes, typeII.foxes);
    // Lotka–Volterra's is d/c and a/b, as it always was.
    const Coefficients lv = defaultParameters().coefficients;
    EXPECT_EQ(equilibrium(lv).rabbits, double((long double)lv.values[3] / lv.values[2]));
    EXPECT_EQ(equilibrium(lv).foxes, double((long double)lv.values[0] / lv.values[1]));
}

} // namespace
