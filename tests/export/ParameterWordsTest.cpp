// Every model and every parameter of it is put in words: a new model without its captions in
// ParameterWords.cpp fails here.
#include "export/ParameterWords.h"
#include "lab/Language.h"
#include "simulation/Models.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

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

struct UnitCase {
    const char* catalogue;
    const char* expected;
};

// Lotka–Volterra's coefficients keep the words and units its reports and sweep plots have
// always had, in every language; the others are named by symbol and caption.
TEST(ParameterWords, PutTheCoefficientsWithTheirUnitsInEveryLanguage) {
    EXPECT_EQ(parameterReportLine(Model::LotkaVolterra, "b", "2").toStdString(),
              "b, predation: 2 per fox and time unit");
    EXPECT_EQ(parameterReportLine(Model::RosenzweigMacArthur, "K", "9").toStdString(),
              "K, carrying capacity: 9");
    EXPECT_EQ(parameterReportLine(Model::RosenzweigMacArthur, "b", "2").toStdString(),
              "b, attack rate: 2");
    EXPECT_EQ(parameterAxisTitle("d", "week").toStdString(), "d, fox death (per week)");
    EXPECT_EQ(parameterAxisTitle("h", "week").toStdString(), "h, handling time");
    for (const UnitCase& c : {UnitCase{"de", "b, Fressrate: 2 je Fuchs und Zeiteinheit"},
                              UnitCase{"fr", "b, prédation : 2 par renard et par unité de temps"},
                              UnitCase{"es", "b, depredación: 2 por zorro y unidad de tiempo"},
                              UnitCase{"pt_BR", "b, predação: 2 por raposa e unidade de tempo"},
                              UnitCase{"nl", "b, predatie: 2 per vos en tijdseenheid"}}) {
        speak(*QCoreApplication::instance(), QString::fromLatin1(c.catalogue));
        EXPECT_EQ(parameterReportLine(Model::LotkaVolterra, "b", "2").toStdString(), c.expected)
            << c.catalogue;
    }
    speak(*QCoreApplication::instance(), QString());
}

} // namespace
