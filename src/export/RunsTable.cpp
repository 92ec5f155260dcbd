#include "export/RunsTable.h"

#include "analysis/QuotedText.h"
#include "export/ReadableNumber.h"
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

std::string runDescription(const ModelParameters& parameters, PhasePoint start,
                           LabelDigits digits) {
    const ModelParameters defaults = defaultParameters();
    const bool exact = digits == LabelDigits::Exact;
    const auto value = [exact](double x) {
        return QString::fromStdString(exact ? number(x) : readableNumber(x));
    };
    const auto count = [exact](double x) {
        // A count read exactly as the run takes it; -0 is the 0 it is.
        return QString::fromStdString(exact ? number(x + 0.0) : readableCount(x));
    };
    const std::string_view method = nameOf(parameters.method);
    QString label = KeptRunLabel::tr("%1, step %2, %3 rabbits, %4 foxes")
                        .arg(QString::fromLatin1(method.data(), qsizetype(method.size())),
                             value(parameters.step), count(start.rabbits), count(start.foxes));
    if (parameters.method == Method::Rk45)
        label += KeptRunLabel::tr(", tolerance %1").arg(value(parameters.tolerance));
    // A coefficient is named by its letter in every language.
    for (const CoefficientEntry& entry : CoefficientTable) {
        const double x = coefficient(parameters.coefficients, entry.coefficient);
        if (x != coefficient(defaults.coefficients, entry.coefficient))
            label += QStringLiteral(", %1 %2").arg(QLatin1String(entry.name), value(x));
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
