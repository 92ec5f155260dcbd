#pragma once

#include "export/ReportParts.h"

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;

// Before a report is saved, what goes in it besides the model: the pictures, the runs shown
// with their figures, the fit and the sweep, each a check box. A part the lab has nothing for
// is offered unchecked and greyed, saying so; the others start as last chosen.
//
//   What goes in the report, after the model:
//   [x] Pictures: the main graph, the time plot and the phase plane
//   [x] The runs shown, with their figures
//   [ ] The fit to the data (none made)
//   [x] The sweep: its settings, its plot and its runs
//                                              [Save…] [Cancel]
class ReportPartsDialog : public QDialog {
    Q_OBJECT
public:
    // `hasFit` and `hasSweep`: whether the lab has a fit and a sweep to report.
    ReportPartsDialog(const ReportParts& chosen, bool hasFit, bool hasSweep, QWidget* parent);

    // The parts checked; the ones greyed as last chosen, for the next report.
    ReportParts parts() const;

    QCheckBox* box(bool ReportParts::*part) const;
    QDialogButtonBox* buttons() const { return buttons_; }

private:
    ReportParts chosen_;
    QCheckBox* pictures_;
    QCheckBox* runs_;
    QCheckBox* fit_;
    QCheckBox* sweep_;
    QDialogButtonBox* buttons_;
};
