#pragma once

#include "export/GraphExport.h"
#include "lab/Lab.h"

// What the Explorer asks of the main window, which holds the lab and shows its run: the lab
// itself, and what only the window does with the run.
class ExplorerHost {
public:
    virtual ~ExplorerHost() = default;

    virtual Lab& lab() = 0;
    virtual const Lab& lab() const = 0;
    // The run the window shows and steps, the lab's, and its graph as the window shows it.
    virtual const Population& population() const = 0;
    virtual GraphPicture graphPicture() const = 0;
    // The window's Start or Pause, whichever it offers, as its click does.
    virtual void startOrPause() = 0;
    // How long a full run of the window takes: 0 as fast as possible, else seconds.
    virtual int runSeconds() const = 0;
    virtual void setRunSeconds(int seconds) = 0;
};
