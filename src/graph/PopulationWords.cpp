#include "graph/PopulationWords.h"

#include "graph/PictureText.h"

namespace {

// A scale's title begins with a capital: "hares" heads the scale as "Hares".
QString capitalised(const std::string& words) {
    QString title = QString::fromStdString(words);
    if (!title.isEmpty())
        title[0] = title[0].toUpper();
    return title;
}

// A count's name with its unit and the power of ten its ticks count in.
std::string countTitle(const std::string& name, const std::string& unit, bool thousands) {
    const QString title = capitalised(name);
    const QString counted = QString::fromStdString(unit);
    if (thousands)
        return (counted.isEmpty() ? PictureText::tr("%1 (x 1000)").arg(title)
                                  : PictureText::tr("%1 (x 1000, %2)").arg(title, counted))
            .toStdString();
    return (counted.isEmpty()
                ? title
                : PictureText::tr("%1 (%2)", "a count's name and its unit").arg(title, counted))
        .toStdString();
}

} // namespace

std::string rabbitScaleTitle(const AxisRange& rabbits, const ObservedData* data) {
    const bool thousands = rabbitUnitPower(rabbits) == 3;
    if (data)
        return countTitle(data->rabbitsName, data->rabbitsUnit, thousands);
    return (thousands ? PictureText::tr("Rabbits (x 1000)") : PictureText::tr("Rabbits"))
        .toStdString();
}

std::string foxScaleTitle(const ObservedData* data) {
    if (data)
        return countTitle(data->foxesName, data->foxesUnit, false);
    return PictureText::tr("Foxes").toStdString();
}
