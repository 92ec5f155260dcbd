/*
 * Builds four check boxes from the parts chosen last and from what the lab has, and reads them
 * back as the parts for the next report. A greyed box is unchecked only for show, so the parts
 * passed in are kept and stand in for it when the boxes are read. The buttons only accept or
 * reject the dialog; saving is left to the caller, who takes the choice from parts().
 */
#include "explorer/panels/ReportPartsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A part the lab has nothing for stays greyed and unchecked, and says why.
QCheckBox* partBox(const QString& caption, const QString& without, bool checked, bool offered,
                   QWidget* parent) {
    auto* box = new QCheckBox(offered ? caption : without, parent);
    box->setChecked(offered && checked);
    box->setEnabled(offered);
    return box;
}

} // namespace

ReportPartsDialog::ReportPartsDialog(const ReportParts& chosen, bool hasFit, bool hasSweep,
                                     QWidget* parent)
    : QDialog(parent), chosen_(chosen) {
    setWindowTitle(tr("Save Report"));
    auto* question = new QLabel(tr("What goes in the report, after the model:"), this);
    // Pictures and runs are offered whatever the lab holds, so their caption for a missing part is
    // never shown.
    pictures_ = partBox(tr("&Pictures: the main graph, the time plot and the phase plane"), {},
                        chosen.pictures, true, this);
    runs_ = partBox(tr("The &runs shown, with their figures"), {}, chosen.runs, true, this);
    fit_ = partBox(tr("The &fit to the data"), tr("The &fit to the data (none made)"), chosen.fit,
                   hasFit, this);
    sweep_ = partBox(tr("The s&weep: its settings, its plot and its runs"),
                     tr("The s&weep (none made)"), chosen.sweep, hasSweep, this);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons_->button(QDialogButtonBox::Ok)->setText(tr("&Save\u2026"));
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    for (QCheckBox* box : {pictures_, runs_, fit_, sweep_})
        layout->addWidget(box);
    layout->addWidget(buttons_);
}

ReportParts ReportPartsDialog::parts() const {
    ReportParts parts;
    parts.pictures = pictures_->isChecked();
    parts.runs = runs_->isChecked();
    // With the fit chosen last time but none made now, the box reads unchecked while this still
    // gives true. A true here therefore doesn't prove that there is a fit to report.
    parts.fit = fit_->isEnabled() ? fit_->isChecked() : chosen_.fit;
    parts.sweep = sweep_->isEnabled() ? sweep_->isChecked() : chosen_.sweep;
    return parts;
}

QCheckBox* ReportPartsDialog::box(bool ReportParts::*part) const {
    if (part == &ReportParts::pictures)
        return pictures_;
    if (part == &ReportParts::runs)
        return runs_;
    // Whatever isn't one of the three parts tested gets the sweep's box, so a part added to
    // ReportParts needs its own test here.
    return part == &ReportParts::fit ? fit_ : sweep_;
}
