#pragma once

#include "analysis/RunArchive.h"
#include "platform/SaveDialog.h"

#include <QGroupBox>

#include <cstdint>
#include <functional>

class QAction;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The runs kept for comparison: each with its look, its label and its figures, shown in the
// pictures or hidden; "Run Now" keeps a full run of the present model at once, "Name…" in
// the list's menu (or F2, or a double click) names the chosen run, "Remove" and "Clear" let
// them go, "Save Runs" writes them all as one CSV table. A label is shown whole, its column as
// wide as the longest, the list scrolling sideways where it must; its hint gives it exactly.
class KeptRunsPanel : public QGroupBox {
    Q_OBJECT
public:
    KeptRunsPanel(RunArchive& archive, std::function<void()> runNow, QWidget* parent);

    // Shows the archive's runs when they changed since last shown.
    void follow();

    QTreeWidget* list() const { return list_; }
    QPushButton* runNowButton() const { return runNow_; }
    QAction* nameAction() const { return name_; }
    QPushButton* removeButton() const { return remove_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* saveButton() const { return save_; }
    platform::SaveDialog& saveDialog() { return saveDialog_; }

    void saveClicked();
    // Asks for the chosen run's name, the one it has offered to change.
    void nameClicked();

private:
    void fill();
    // Whether the list's items are the archive's runs, in its order.
    bool listsTheArchivesRuns() const;
    static void showRun(QTreeWidgetItem* item, const KeptRun& run);
    // Where and why the run left the range, said beside its label; nothing for a run in range.
    static QString leftRangeText(const KeptRun& run);
    const KeptRun* selectedRun() const;
    int selectedNumber() const;

    RunArchive& archive_;
    QTreeWidget* list_;
    QPushButton* runNow_;
    QAction* name_;
    QPushButton* remove_;
    QPushButton* clear_;
    QPushButton* save_;
    platform::SaveDialog saveDialog_;
    std::uint64_t shownChanges_ = ~std::uint64_t(0);
    bool filling_ = false;
};
