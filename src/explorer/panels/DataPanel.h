#pragma once

#include "lab/ExplorerHost.h"
#include "platform/OpenDialog.h"
#include "widgets/WrappedText.h"

#include <QGroupBox>

#include <cstdint>

class QLabel;
class QMenu;
class QPushButton;
struct BuiltInSeries;

// The counts the program holds, shown over the runs and fitted to: "Open Data" offers each
// built-in series and a file, "Clear" lets them go, and below them the series' name and size.
// A file that cannot be read is refused with the place and reason of its fault, and the series
// held before stays. Other counts held make the last fit, which was of the ones before, go.
class DataPanel : public QGroupBox {
    Q_OBJECT
public:
    DataPanel(ExplorerHost& host, QWidget* parent);

    // Shows the series held when it changed since last shown. Open and Clear are offered only
    // where `changeable`: not while a fit of the series runs.
    void follow(bool changeable);

    QPushButton* openButton() const { return open_; }
    // The choices Open Data offers: each built-in series, then "From a file…".
    QMenu* openMenu() const { return openMenu_; }
    QPushButton* clearButton() const { return clear_; }
    // The series' name and size, or that none is held.
    QLabel* summary() const { return summary_; }
    platform::OpenDialog& openDialog() { return openDialog_; }

    void openBuiltIn(const BuiltInSeries& series);
    void openFileClicked();
    void clearClicked();

private:
    void load(const std::string& source);

    ExplorerHost& host_;
    QPushButton* open_;
    QMenu* openMenu_;
    QPushButton* clear_;
    WrappedText* summary_;
    platform::OpenDialog openDialog_;
    std::uint64_t shownChanges_ = ~std::uint64_t(0);
};
