#include "export/RunsTable.h"

#include "analysis/QuotedText.h"
#include "export/ReadableNumber.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

#include "simulation/Models.h"

#include <QCoreApplication>

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

namespace {

// The words of a kept run's label, in the language spoken.
class KeptRunLabel {
    Q_DECLARE_TR_FUNCTIONS(KeptRunLabel)
};

std::string number(double value) {
    return platform::shortestText(value);
}

// The parameters' columns: every symbol of the runs' models, in the order the models list
// them; and whether a column names each run's model, needed once a run is not of
// Lotka–Volterra, whose runs' tables keep the columns they always had.
struct ParameterColumns {
    bool model = false;
    std::vector<std::string_view> symbols;
};

ParameterColumns parameterColumns(const std::deque<KeptRun>& runs) {
    std::set<Model> models{Model::LotkaVolterra};
    for (const KeptRun& run : runs)
        models.insert(run.parameters.coefficients.model);
    ParameterColumns columns{models.size() > 1, {}};
    for (const ModelEntry& entry : modelTable())
        if (models.count(entry.model))
            for (const ParameterEntry& parameter : entry.parameters)
                if (std::find(columns.symbols.begin(), columns.symbols.end(), parameter.symbol) ==
                    columns.symbols.end())
                    columns.symbols.push_back(parameter.symbol);
    return columns;
}

} // namespace

std::string runsTableText(const std::deque<KeptRun>& runs) {
    const ParameterColumns columns = parameterColumns(runs);
    std::string text = columns.model ? "run,model,method,step," : "run,method,step,";
    for (const std::string_view symbol : columns.symbols)
        text += std::string(symbol) + ",";
    text += "time,rabbits,foxes\r\n";
    for (const KeptRun& run : runs) {
        const ModelParameters& p = run.parameters;
        std::string model = platform::intToText(run.number) + ",";
        if (columns.model)
            model += std::string(entryOf(p.coefficients.model).name) + ",";
        model += std::string(nameOf(p.method)) + "," + number(p.step) + ",";
        // A parameter the run's model lacks leaves its field empty.
        for (const std::string_view symbol : columns.symbols) {
            if (const auto value = parameter(p.coefficients, symbol))
                model += number(*value);
            model += ",";
        }
        for (const PopulationRecord& record : run.records)
            text += model + number(record.time) + "," + number(record.rabbits) + "," +
                    number(record.foxes) + "\r\n";
    }
    return text;
}

void SaveRunsTable(const platform::SaveTarget& target, const std::deque<KeptRun>& runs) {
    const std::string text = runsTableText(runs);
    platform::TextFile file(target);
    file.writeFormatted(text.size(),
                        [&](char* at) { return std::copy(text.begin(), text.end(), at); });
    file.close();
}

std::string runDescription(const ModelParameters& parameters, PhasePoint start,
                           LabelDigits digits) {
    const Model kind = parameters.coefficients.model;
    const Coefficients defaults =
        kind == Model::LotkaVolterra ? defaultParameters().coefficients : defaultCoefficients(kind);
    const bool exact = digits == LabelDigits::Exact;
    const auto value = [exact](double x) {
        return QString::fromStdString(exact ? number(x) : readableNumber(x));
    };
    const auto count = [exact](double x) {
        // A count read exactly as the run takes it; -0 is the 0 it is.
        return QString::fromStdString(exact ? number(x + 0.0) : readableCount(x));
    };
    const std::string_view method = nameOf(parameters.method);
    // A model other than Lotka–Volterra is named first, by its name on the command line.
    QString label =
        kind == Model::LotkaVolterra
            ? QString()
            : QString::fromLatin1(entryOf(kind).name.data(), qsizetype(entryOf(kind).name.size())) +
                  QStringLiteral(", ");
    label += KeptRunLabel::tr("%1, step %2, %3 rabbits, %4 foxes")
                 .arg(QString::fromLatin1(method.data(), qsizetype(method.size())),
                      value(parameters.step), count(start.rabbits), count(start.foxes));
    if (parameters.method == Method::Rk45)
        label += KeptRunLabel::tr(", tolerance %1").arg(value(parameters.tolerance));
    // A parameter is named by its symbol in every language.
    for (const ParameterEntry& entry : entryOf(kind).parameters) {
        const double x = *parameter(parameters.coefficients, entry.symbol);
        if (x != *parameter(defaults, entry.symbol))
            label += QStringLiteral(", %1 %2").arg(
                QLatin1String(entry.symbol.data(), qsizetype(entry.symbol.size())), value(x));
    }
    return label.toStdString();
}

std::string keptRunLabel(const KeptRun& run, LabelDigits digits) {
    const std::string number = "#" + platform::intToText(run.number);
    const std::string description = runDescription(run.parameters, run.start(), digits);
    if (run.name.empty())
        return number + " " + description;
    // The name on one line and by its beginning, set off from what makes the run.
    return KeptRunLabel::tr("%1 %2: %3")
        .arg(QString::fromStdString(number), QString::fromStdString(excerpt(run.name)),
             QString::fromStdString(description))
        .toStdString();
}
