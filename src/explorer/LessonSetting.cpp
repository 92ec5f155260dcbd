/*
 * Sets up a lesson in a fixed order: run stopped, then length, model and start values, then data,
 * then the run kept for comparison, and last the fit.
 */
#include "explorer/LessonSetting.h"

#include "analysis/KeptRun.h"
#include "explorer/panels/FitPanel.h"
#include "export/SpokenPhrase.h"
#include "lab/ExplorerHost.h"
#include "lab/Lessons.h"

#include <stdexcept>
#include <string>

namespace {

void holdData(ExplorerHost& host, const Lesson& lesson) {
    if (lesson.data.empty()) {
        host.data().clear();
    } else if (const std::optional<DataError> error = host.data().load(std::string(lesson.data))) {
        // Leaves setLesson before a run is kept or a fit begun; the length, model and start values
        // already set stay.
        throw std::runtime_error(spoken(*error).toStdString());
    }
    host.lastFit().reset();
}

} // namespace

void setLesson(ExplorerHost& host, const Lesson& lesson, FitPanel& fit) {
    // Stopped first, so that what the lesson sets is the run at once and does not wait.
    host.returnToStart();
    host.setRunLength(lesson.length);
    host.setModel(lesson.model);
    host.setStartValues(lesson.start);
    holdData(host, lesson);
    if (lesson.keptBeside) {
        ModelParameters other = lesson.model;
        // Only the method differs, so both runs share start, step and length.
        other.method = *lesson.keptBeside;
        host.archive().keep(
            keptRunNow(other, lesson.start, plannedSteps(lesson.length, other.step)));
    }
    if (lesson.fitted)
        fit.fitAndUse();
}
