#include "export/RunsTable.h"

#include "export/FigureText.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

namespace {

std::string number(double value) {
    return platform::shortestText(value);
}

} // namespace

std::string runsTableText(const std::deque<KeptRun>& runs) {
    std::string text = "run,method,step,";
    for (const CoefficientEntry& entry : CoefficientTable)
        text += std::string(entry.name) + ",";
    text += "time,rabbits,foxes\r\n";
    for (const KeptRun& run : runs) {
        const ModelParameters& p = run.parameters;
        std::string model = platform::intToText(run.number) + "," + std::string(nameOf(p.method)) +
                            "," + number(p.step) + ",";
        for (const CoefficientEntry& entry : CoefficientTable)
            model += number(coefficient(p.coefficients, entry.coefficient)) + ",";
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

std::string keptRunLabel(const KeptRun& run) {
    const ModelParameters defaults = defaultParameters();
    const PhasePoint start = run.start();
    std::string label = "#" + platform::intToText(run.number) + " " +
                        std::string(nameOf(run.parameters.method)) + ", step " +
                        number(run.parameters.step) + ", " + roundedText(start.rabbits) +
                        " rabbits, " + roundedText(start.foxes) + " foxes";
    if (run.parameters.method == Method::Rk45)
        label += ", tolerance " + number(run.parameters.tolerance);
    for (const CoefficientEntry& entry : CoefficientTable) {
        const double value = coefficient(run.parameters.coefficients, entry.coefficient);
        if (value != coefficient(defaults.coefficients, entry.coefficient))
            label += std::string(", ") + entry.name + " " + number(value);
    }
    return label;
}
