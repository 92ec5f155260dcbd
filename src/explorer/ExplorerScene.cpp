/*
 * Notes what a picture drew, and tells whether a later scene only adds records to it.
 */
#include "explorer/ExplorerScene.h"

DrawnScene DrawnScene::of(const ExplorerScene& scene, QSize size, qreal ratio) {
    // The live run must hold at least one record, as front is undefined on an empty container.
    const PopulationRecord& first = scene.live.records.front();
    return {{first.rabbits, first.foxes},
            scene.live.records.size(),
            scene.live.parameters,
            scene.keptChanges,
            scene.dataChanges,
            size,
            ratio};
}

bool DrawnScene::grownInto(const DrawnScene& now) const {
    return now.start == start && now.parameters == parameters && now.keptChanges == keptChanges &&
           now.dataChanges == dataChanges && now.size == size && now.ratio == ratio &&
           now.length >= length;
}
