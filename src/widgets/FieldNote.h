#pragma once

#include "widgets/WrappedText.h"

// The note beside a field, in a smaller font: what the field means, or, in its place and in
// red, why the value typed was refused. It keeps the room of the tallest of them, so that a
// refusal moves no field below it.
class FieldNote : public WrappedText {
    Q_OBJECT
public:
    FieldNote(const QString& meaning, const QStringList& refusals, const QFont& font,
              QWidget* parent);

    void showMeaning();
    // Shows a new meaning: the field stands for another quantity now.
    void setMeaning(const QString& meaning);
    void showRefusal(const QString& refusal);

private:
    QString meaning_;
    QPalette meaningColours_;
};
