#pragma once

class ExplorerHost;
class FitPanel;
struct Lesson;

// Gives the host what the lesson sets: the window's run stops and begins anew at time 0 with
// its run length, model and start values; its data are held (or none), the fit of other
// data going; a run by the method it compares with is kept. A fitted lesson then fits on the
// panel's thread, and uses the fit once it converges.
void setLesson(ExplorerHost& host, const Lesson& lesson, FitPanel& fit);
