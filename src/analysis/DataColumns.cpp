#include "analysis/DataColumns.h"

#include "analysis/Phrase.h"
#include "simulation/ModelParameters.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

enum class Role { Time, Prey, Predator };

struct RoleName {
    std::string_view name;
    Role role;
};

// The prey's and predator's names are the series' words for its counts, marked to be said
// in the language spoken.
constexpr std::array<RoleName, 13> RoleNames{
    {{"time", Role::Time},
     {"year", Role::Time},
     {"years", Role::Time},
     {QT_TRANSLATE_NOOP("DataSeries", "rabbit"), Role::Prey},
     {QT_TRANSLATE_NOOP("DataSeries", "rabbits"), Role::Prey},
     {QT_TRANSLATE_NOOP("DataSeries", "hare"), Role::Prey},
     {QT_TRANSLATE_NOOP("DataSeries", "hares"), Role::Prey},
     {QT_TRANSLATE_NOOP("DataSeries", "prey"), Role::Prey},
     {QT_TRANSLATE_NOOP("DataSeries", "fox"), Role::Predator},
     {QT_TRANSLATE_NOOP("DataSeries", "foxes"), Role::Predator},
     {QT_TRANSLATE_NOOP("DataSeries", "lynx"), Role::Predator},
     {QT_TRANSLATE_NOOP("DataSeries", "predator"), Role::Predator},
     {QT_TRANSLATE_NOOP("DataSeries", "predators"), Role::Predator}}};

// What a header that names a role twice is told, by role.
constexpr std::array<const char*, 3> NamedTwice{
    QT_TRANSLATE_NOOP("Phrase", "Names the time a second time."),
    QT_TRANSLATE_NOOP("Phrase", "Names the prey a second time."),
    QT_TRANSLATE_NOOP("Phrase", "Names the predator a second time.")};

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return text;
}

// A header's field as a name and the unit in parentheses after it: "hare (thousands of
// pelts)" is "hare" in "thousands of pelts"; a field without them is a name alone.
struct NamedField {
    std::string name;
    std::string unit;
};

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

NamedField namedField(const std::string& text) {
    const std::string field = trimmed(text);
    const std::size_t open = field.find('(');
    if (open == std::string::npos || !field.ends_with(')'))
        return {field, {}};
    return {trimmed(std::string_view(field).substr(0, open)),
            trimmed(std::string_view(field).substr(open + 1, field.size() - open - 2))};
}

std::optional<Role> roleNamed(const std::string& name) {
    const std::string lower = lowerCase(name);
    for (const RoleName& entry : RoleNames)
        if (entry.name == lower)
            return entry.role;
    return std::nullopt;
}

bool namesYears(const std::string& name) {
    const std::string lower = lowerCase(name);
    return lower == "year" || lower == "years";
}

} // namespace

std::variant<DataColumns, TextFault> columnsOfHeader(const Row& header) {
    std::array<std::optional<std::size_t>, 3> found;
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const std::optional<Role> role = roleNamed(namedField(header.fields[i].text).name);
        if (!role)
            continue;
        std::optional<std::size_t>& slot = found[std::size_t(*role)];
        if (slot)
            return TextFault{{header.line, header.fields[i].column},
                             {NamedTwice[std::size_t(*role)], {}}};
        slot = i;
    }
    DataColumns columns;
    const auto fieldOf = [&](std::size_t column) { return namedField(header.fields[column].text); };
    if (found[0] && found[1] && found[2]) {
        columns.time = *found[0];
        columns.rabbits = *found[1];
        columns.foxes = *found[2];
        columns.rabbitsName = lowerCase(fieldOf(columns.rabbits).name);
        columns.foxesName = lowerCase(fieldOf(columns.foxes).name);
    }
    const NamedField time = fieldOf(columns.time);
    // A unit no model's time could count in is no unit the run can be matched with.
    if (isTimeUnit(time.unit))
        columns.timeUnit = time.unit;
    else if (namesYears(time.name))
        columns.timeUnit = QT_TRANSLATE_NOOP("DataSeries", "years");
    columns.rabbitsUnit = fieldOf(columns.rabbits).unit;
    columns.foxesUnit = fieldOf(columns.foxes).unit;
    return columns;
}
