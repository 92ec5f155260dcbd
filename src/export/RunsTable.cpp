#include "export/RunsTable.h"

#include "export/FigureText.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

#include <QCoreApplication>

namespace {

// The words of a kept run's label, in the language spoken.
class KeptRunLabel {
    Q_DECLARE_TR_FUNCTIONS(KeptRunLabel)
};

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

std::string runDescription(const ModelParameters& parameters, PhasePoint start) {
    const ModelParameters defaults = defaultParameters();
    const auto text = [](const std::string& words) { return QString::fromStdString(words); };
    const std::string_view method = nameOf(parameters.method);
    QString label = KeptRunLabel::tr("%1, step %2, %3 rabbits, %4 foxes")
                        .arg(QString::fromLatin1(method.data(), qsizetype(method.size())),
                             text(number(parameters.step)), text(roundedText(start.rabbits)),
                             text(roundedText(start.foxes)));
    if (parameters.method == Method::Rk45)
        label += KeptRunLabel::tr(", tolerance %1").arg(text(number(parameters.tolerance)));
    // A coefficient is named by its letter in every language.
    for (const CoefficientEntry& entry : CoefficientTable) {
        const double value = coefficient(parameters.coefficients, entry.coefficient);
        if (value != coefficient(defaults.coefficients, entry.coefficient))
            label += QStringLiteral(", %1 %2").arg(QLatin1String(entry.name), text(number(value)));
    }
    return label.toStdString();
}

std::string keptRunLabel(const KeptRun& run) {
    return "#" + platform::intToText(run.number) + " " +
           runDescription(run.parameters, run.start());
}
