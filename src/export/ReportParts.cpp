/*
 * Pairs each part's name with a pointer to its flag in ReportParts; the array is static, so the
 * span returned stays valid.
 */
#include "export/ReportParts.h"

#include <array>

std::span<const ReportPartName> reportPartNames() {
    static constexpr std::array<ReportPartName, 4> names{{{"pictures", &ReportParts::pictures},
                                                          {"runs", &ReportParts::runs},
                                                          {"fit", &ReportParts::fit},
                                                          {"sweep", &ReportParts::sweep}}};
    return names;
}
