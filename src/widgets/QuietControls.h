#pragma once

class QObject;

// A window's controls outlive the window's own members, which its handlers use: as the window
// goes, a field that loses the focus would apply its value to a run that is gone. Called first
// in such a window's destructor, this stops the controls' signals from reaching the window.
void quietenControls(QObject& window);
