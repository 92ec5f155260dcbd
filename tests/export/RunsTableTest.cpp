// The kept runs' table and labels name a model other than Lotka–Volterra and its parameters;
// Lotka–Volterra's runs keep the columns and words they always had.
#include "export/RunsTable.h"
#include "simulation/Models.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace {

// A run with the default method, step and start, so that only its coefficients can change its
// label or row.
KeptRun keptRun(int number, const Coefficients& coefficients) {
    ModelParameters parameters = defaultParameters();
    parameters.coefficients = coefficients;
    KeptRun run = keptRunNow(parameters, DefaultStart, 1);
    run.number = number;
    return run;
}

std::string firstLine(const std::string& text) {
    // Without a line end find gives npos, and the whole text is returned.
    return text.substr(0, text.find("\r\n"));
}

TEST(RunsTable, NamesTheModelsOnceARunIsNotLotkaVolterra) {
    const KeptRun own = keptRun(1, defaultParameters().coefficients);
    EXPECT_EQ(firstLine(runsTableText({own})), "run,method,step,a,b,c,d,time,rabbits,foxes");

    Coefficients tanner = defaultCoefficients(Model::LeslieGower);
    ASSERT_TRUE(setParameter(tanner, "K", 500000));
    const KeptRun other = keptRun(2, tanner);
    // One run of another model widens the whole table: a model column appears and K, h, s and q
    // join the parameters. Run 1 then has four empty fields between d and its time, and run 2 two,
    // for c and d.
    const std::string text = runsTableText({own, other});
    EXPECT_EQ(firstLine(text), "run,model,method,step,a,b,c,d,K,h,s,q,time,rabbits,foxes");
    // Each run's own parameters, empty where its model has none of them.
    EXPECT_NE(text.find("\r\n1,lotka-volterra,euler,5,6.666666666666667e-05,"
                        "5.555555555555555e-07,5.555555555555556e-09,0.00075,,,,,0,90000,200\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\r\n2,leslie-gower,euler,5,6.666666666666667e-05,5.555555555555555e-07,"
                        ",,5e+05,5,1e-04,1000,0,90000,200\r\n"),
              std::string::npos)
        << text;
}

// A Lotka–Volterra label names no model.
TEST(RunsTable, LabelsNameTheModelAndWhatDiffersFromItsDefaults) {
    EXPECT_EQ(keptRunLabel(keptRun(1, defaultParameters().coefficients), LabelDigits::Exact),
              "#1 euler, step 5, 90000 rabbits, 200 foxes");
    Coefficients crowded = defaultCoefficients(Model::LogisticPrey);
    // K is the only parameter moved from its default, so it alone is named at the label's end.
    ASSERT_TRUE(setParameter(crowded, "K", 250000));
    EXPECT_EQ(keptRunLabel(keptRun(3, crowded), LabelDigits::Exact),
              "#3 logistic-prey, euler, step 5, 90000 rabbits, 200 foxes, K 250000");
}

} // namespace
