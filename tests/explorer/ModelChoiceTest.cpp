// The Explorer's choice of model: each model with its own parameters and defaults, each
// parameter kept to its own range, and a session's model shown as it opens.
#include "explorer/ExplorerWindow.h"
#include "explorer/panels/LabFilesPanel.h"
#include "explorer/panels/ModelPanel.h"
#include "explorer/sweep/SweepAxisFields.h"
#include "explorer/sweep/SweepView.h"
#include "lab/Session.h"
#include "platform/ErrorReport.h"
#include "simulation/Models.h"
#include "support/ExplorerFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <string>

namespace {

class ModelChoice : public ExplorerFixture {
protected:
    ModelPanel* panel() const { return explorer->modelPanel(); }

    void choose(Model model) {
        QComboBox* choice = panel()->modelChoice();
        const int index = choice->findData(int(model));
        ASSERT_GE(index, 0);
        choice->setCurrentIndex(index);
        emit choice->activated(index);
    }
    ReadableNumberField* fieldOf(Model model, std::string_view symbol) const {
        return panel()->coefficientField(int(parameterIndex(model, symbol).value()));
    }
    void enter(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // The panel shows the model's parameters, each by its symbol with the value given, and no
    // field at a place the model does not use.
    void expectShows(Model model, const ParameterValues& values) {
        const ModelEntry& entry = entryOf(model);
        const std::string name(entry.name);
        EXPECT_EQ(panel()->modelChoice()->currentData().toInt(), int(model)) << name;
        for (std::size_t i = 0; i < MostParameters; ++i) {
            ReadableNumberField* field = panel()->coefficientField(int(i));
            if (i >= entry.parameters.size()) {
                EXPECT_FALSE(field->isVisible()) << name << " place " << i;
                continue;
            }
            const std::string symbol(entry.parameters[i].symbol);
            EXPECT_TRUE(field->isVisible()) << name << " " << symbol;
            EXPECT_TRUE(field->accessibleName().startsWith(QString::fromStdString(symbol + ": ")))
                << name << " " << field->accessibleName().toStdString();
            EXPECT_EQ(field->value(), values[i]) << name << " " << symbol;
            EXPECT_FALSE(field->text().contains(QStringLiteral("nan"))) << name << " " << symbol;
        }
    }
};

// Each model chosen is the host's model with the defaults of the model's table, its
// parameters shown in their fields; the step, method, tolerance, time unit and run length
// stay as they were.
TEST_F(ModelChoice, EachModelChosenIsTheHostsModelWithItsOwnDefaults) {
    ModelParameters mine = window->lab().model();
    mine.step = 2.5;
    mine.method = Method::Rk45;
    mine.tolerance = 1e-8;
    mine.timeUnit = "weeks";
    const RunLength length{RunLength::Unit::Steps, 700};
    platform::runHandler([&] {
        window->lab().setModel(mine);
        window->lab().setRunLength(length);
    });
    explorer->follow();
    for (const ModelEntry& entry : modelTable()) {
        if (entry.model == Model::LotkaVolterra)
            continue;
        choose(entry.model);
        const ModelParameters& chosen = window->lab().model();
        ASSERT_EQ(chosen.coefficients.model, entry.model) << entry.name;
        for (const ParameterEntry& row : entry.parameters)
            EXPECT_EQ(parameter(chosen.coefficients, row.symbol), row.defaultValue)
                << entry.name << " " << row.symbol;
        EXPECT_EQ(chosen.step, mine.step);
        EXPECT_EQ(chosen.method, mine.method);
        EXPECT_EQ(chosen.tolerance, mine.tolerance);
        EXPECT_EQ(chosen.timeUnit, mine.timeUnit);
        EXPECT_EQ(window->lab().runLength(), length);
        expectShows(entry.model, chosen.coefficients.values);
        EXPECT_TRUE(panel()->equations()->text().contains(QStringLiteral("<i>R</i>")));
    }
    // Back to Lotka–Volterra: the program's own coefficients, four fields.
    choose(Model::LotkaVolterra);
    EXPECT_EQ(window->lab().model().coefficients, defaultParameters().coefficients);
    expectShows(Model::LotkaVolterra, defaultParameters().coefficients.values);
}

struct ParameterCase {
    const char* name;
    Model model;
    const char* symbol;
    const char* typed;
    // Empty where the value is taken.
    const char* refusal;
};

class ParameterRange : public ModelChoice, public ::testing::WithParamInterface<ParameterCase> {};

// A value outside its parameter's range is refused at its field with the range, and nothing
// changes; a value at the edge of the range is the model's.
TEST_P(ParameterRange, IsRefusedAtItsFieldOrTaken) {
    const ParameterCase& c = GetParam();
    choose(c.model);
    const ModelParameters before = window->lab().model();
    ReadableNumberField* field = fieldOf(c.model, c.symbol);
    enter(field, QString::fromLatin1(c.typed));
    if (*c.refusal) {
        EXPECT_EQ(panel()->refusal(), QString::fromLatin1(c.refusal));
        EXPECT_EQ(field->accessibleDescription(), QString::fromLatin1(c.refusal));
        EXPECT_EQ(window->lab().model(), before);
    } else {
        EXPECT_EQ(panel()->refusal(), QString());
        EXPECT_EQ(parameter(window->lab().model().coefficients, c.symbol), std::stod(c.typed));
    }
}

constexpr const char* AboveZero = "A finite number above 0 is needed.";
constexpr const char* ZeroOrMore = "A finite number, 0 or more, is needed.";

INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterRange,
    ::testing::Values(
        ParameterCase{"CapacityOfZero", Model::RosenzweigMacArthur, "K", "0", AboveZero},
        ParameterCase{"CapacityNegative", Model::LogisticPrey, "K", "-300000", AboveZero},
        ParameterCase{"CapacityInfinite", Model::HollingIII, "K", "inf", AboveZero},
        ParameterCase{"CapacityTiny", Model::RosenzweigMacArthur, "K", "1e-300", ""},
        ParameterCase{"RabbitsPerFoxOfZero", Model::LeslieGower, "q", "0", AboveZero},
        ParameterCase{"RabbitsPerFoxAsText", Model::LeslieGower, "q", "many", AboveZero},
        ParameterCase{"HandlingNegative", Model::RosenzweigMacArthur, "h", "-5", ZeroOrMore},
        ParameterCase{"HandlingOfZero", Model::HollingIII, "h", "0", ""},
        ParameterCase{"InterferenceNotANumber", Model::BeddingtonDeAngelis, "i", "nan", ZeroOrMore},
        ParameterCase{"FoxGrowthNegative", Model::LeslieGower, "s", "-1e-4", ZeroOrMore},
        ParameterCase{"FoxGrowthOfZero", Model::LeslieGower, "s", "0", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A session of another model opens with that model in the panel, its own values in its own
// fields.
TEST_F(ModelChoice, ASessionOfAnotherModelShowsThatModel) {
    Session session;
    session.model.coefficients = defaultCoefficients(Model::RosenzweigMacArthur);
    ASSERT_TRUE(setParameter(session.model.coefficients, "K", 600000));
    explorer->labFilesPanel()->openSession(session);
    ASSERT_TRUE(runUntil([&] { return window->lab().model() == session.model; }, 60000));
    explorer->follow();
    expectShows(Model::RosenzweigMacArthur, session.model.coefficients.values);
    EXPECT_EQ(fieldOf(Model::RosenzweigMacArthur, "K")->value(), 600000);
}

// The Sweep tab offers the quantities of the model in use: a parameter by its symbol where
// the model has it, never where it has not; a quantity chosen that the model lacks gives way.
TEST_F(ModelChoice, TheSweepOffersTheQuantitiesOfTheModelInUse) {
    QComboBox* quantities = explorer->sweepView()->firstAxis()->quantityChoice();
    const auto offers = [&](SweepQuantity quantity) {
        return quantities->findData(int(quantity)) >= 0;
    };
    EXPECT_FALSE(offers(SweepQuantity::Capacity));
    EXPECT_TRUE(offers(SweepQuantity::FoxDeath));
    choose(Model::RosenzweigMacArthur);
    explorer->follow();
    for (const SweepQuantity quantity :
         {SweepQuantity::Rabbits, SweepQuantity::Foxes, SweepQuantity::RabbitGrowth,
          SweepQuantity::Predation, SweepQuantity::FoxGain, SweepQuantity::FoxDeath,
          SweepQuantity::Capacity, SweepQuantity::Handling, SweepQuantity::Step,
          SweepQuantity::Tolerance})
        EXPECT_TRUE(offers(quantity)) << nameOf(quantity);
    EXPECT_FALSE(offers(SweepQuantity::Interference));
    EXPECT_TRUE(quantities->itemText(quantities->findData(int(SweepQuantity::Capacity)))
                    .endsWith(QStringLiteral("(K)")));
    quantities->setCurrentIndex(quantities->findData(int(SweepQuantity::Capacity)));
    choose(Model::LotkaVolterra);
    explorer->follow();
    EXPECT_FALSE(offers(SweepQuantity::Capacity));
    EXPECT_FALSE(offers(SweepQuantity::Handling));
    EXPECT_EQ(quantities->currentData().toInt(), int(SweepQuantity::Step));
}

} // namespace
