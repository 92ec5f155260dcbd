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
    std::string text = "run,method,step,a,b,c,d,time,rabbits,foxes\r\n";
    for (const KeptRun& run : runs) {
        const ModelParameters& p = run.parameters;
        const std::string model =
            platform::intToText(run.number) + "," + std::string(nameOf(p.method)) + "," +
            number(p.step) + "," + number(p.coefficients.rabbitGrowth) + "," +
            number(p.coefficients.predation) + "," + number(p.coefficients.foxGain) + "," +
            number(p.coefficients.foxDeath) + ",";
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
    const struct {
        const char* name;
        double Coefficients::*member;
    } coefficients[] = {{"a", &Coefficients::rabbitGrowth},
                        {"b", &Coefficients::predation},
                        {"c", &Coefficients::foxGain},
                        {"d", &Coefficients::foxDeath}};
    for (const auto& [name, member] : coefficients)
        if (run.parameters.coefficients.*member != defaults.coefficients.*member)
            label += std::string(", ") + name + " " + number(run.parameters.coefficients.*member);
    return label;
}
