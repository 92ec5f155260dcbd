#pragma once

#include <QCoreApplication>

// The words of the Explorer's pictures (the phase plane, the time plot and the sweep plot),
// in the language the program speaks: PictureText::tr("…") is their one translation
// context. The main graph keeps its own words, drawn where its picture was laid out for
// them.
class PictureText {
    Q_DECLARE_TR_FUNCTIONS(PictureText)
};
