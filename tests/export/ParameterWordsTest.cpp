// Every model and every parameter of it is put in words: a new model without its captions in
// ParameterWords.cpp fails here.
#include "export/ParameterWords.h"
#include "simulation/Models.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(ParameterWords, NameEveryModelAndEachOfItsParameters) {
    std::set<QString> captions;
    for (const ModelEntry& entry : modelTable()) {
        EXPECT_TRUE(captions.insert(modelCaption(entry.model)).second) << entry.name;
        EXPECT_FALSE(modelCaption(entry.model).isEmpty()) << entry.name;
        EXPECT_TRUE(modelBehaviour(entry.model).endsWith(QLatin1Char('.'))) << entry.name;
        for (const ParameterEntry& parameter : entry.parameters) {
            EXPECT_FALSE(parameterCaption(entry.model, parameter.symbol).isEmpty())
                << entry.name << " " << parameter.symbol;
            EXPECT_FALSE(parameterMeaning(entry.model, parameter.symbol).isEmpty())
                << entry.name << " " << parameter.symbol;
            EXPECT_FALSE(parameterCaption(parameter.symbol).isEmpty()) << parameter.symbol;
        }
    }
    // Holling type III counts rabbits squared: its attack rate says so.
    EXPECT_NE(parameterMeaning(Model::HollingIII, "b"),
              parameterMeaning(Model::RosenzweigMacArthur, "b"));
}

} // namespace
