#include "explorer/LessonSetting.h"

#include "analysis/KeptRun.h"
#include "explorer/panels/FitPanel.h"
#include "export/SpokenPhrase.h"
#include "lab/Lab.h"
#include "lab/Lessons.h"

#include <stdexcept>
#include <string>

namespace {

void holdData(Lab& lab, const Lesson& lesson) {
    if (lesson.data.empty()) {
        lab.data().clear();
    } else if (const std::optional<DataError> error = lab.data().load(std::string(lesson.data))) {
        throw std::runtime_error(spoken(*error).toStdString());
    }
    lab.lastFit().reset();
}

} // namespace

void setLesson(Lab& lab, const Lesson& lesson, FitPanel& fit) {
    // Stopped first, so that what the lesson sets is the run at once and does not wait.
    lab.returnToStart();
    lab.setRunLength(lesson.length);
    lab.setModel(lesson.model);
    lab.setStartValues(lesson.start);
    holdData(lab, lesson);
    if (lesson.keptBeside) {
        ModelParameters other = lesson.model;
        other.method = *lesson.keptBeside;
        lab.archive().keep(
            keptRunNow(other, lesson.start, plannedSteps(lesson.length, other.step)));
    }
    if (lesson.fitted)
        fit.fitAndUse();
}
