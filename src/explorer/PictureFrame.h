#pragma once

#include "export/GraphExport.h"
#include "platform/SaveDialog.h"

#include <QWidget>

class PictureView;
class QPushButton;

// The words of a picture's buttons and save dialog, whole sentences for the translators:
// "Save Phase plane", "Save phase plane…", "Save the phase plane", "Copy phase plane",
// "Copy the phase plane".
struct PictureTexts {
    QString dialogTitle;
    QString saveCaption;
    QString saveHint;
    QString copyCaption;
    QString copyHint;
};

// A picture the Explorer draws, with the buttons that save it in any graph format, copy it to
// the clipboard and show it full screen. What it shows, and how it is drawn anew, is the
// subclass's.
class PictureFrame : public QWidget {
    Q_OBJECT
public:
    PictureFrame(const PictureTexts& texts, QSize preferredSize, QWidget* parent);

    PictureView* picture() const { return picture_; }
    QPushButton* saveButton() const { return saveButton_; }
    QPushButton* copyButton() const { return copyButton_; }
    QPushButton* fullScreenButton() const { return fullScreenButton_; }
    platform::SaveDialog& saveDialog() { return saveDialog_; }

    // What Save and Copy take, up to date: the picture as shown, and how to draw it anew for
    // the vector formats.
    virtual GraphPicture graphPicture() = 0;
    // What it shows as it was last shown, to draw at another size: the full screen's layout.
    virtual GraphPicture graphPictureAt(QSize size) = 0;

    void saveClicked();
    void copyClicked();

signals:
    // The picture's size changed: it wants drawing anew.
    void resized();
    // Full Screen was clicked.
    void fullScreenRequested();
    // What the picture shows changed, by a zoom: it wants drawing anew.
    void viewChanged();
    // Save or Copy is about to take the picture: whoever draws it catches up first, with a
    // run that stopped an instant ago too.
    void aboutToBeTaken();

private:
    PictureView* picture_;
    QPushButton* saveButton_;
    QPushButton* copyButton_;
    QPushButton* fullScreenButton_;
    platform::SaveDialog saveDialog_;
};
