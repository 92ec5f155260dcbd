#pragma once

#include "explorer/PictureFrame.h"
#include "graph/SweepPlot.h"

#include <cstdint>

// The Explorer's sweep plot: drawn whole whenever it is given a plot or a new size, saved and
// copied as the other pictures. A click on a run's point or cell chooses that run.
class SweepPlotView : public PictureFrame {
    Q_OBJECT
public:
    explicit SweepPlotView(QWidget* parent);

    void showPlot(SweepPlot plot);
    const SweepPlot& shownPlot() const { return plot_; }
    GraphPicture graphPicture() override;
    GraphPicture graphPictureAt(QSize size) override;

signals:
    // The run of the grid index was clicked.
    void runChosen(std::int64_t index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void draw();
    void describe();

    SweepPlot plot_;
    QSize drawnSize_;
};
