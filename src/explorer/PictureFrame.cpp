/*
 * Lays out a picture above its buttons and carries out Save and Copy. Both first emit
 * aboutToBeTaken, so that whoever draws the picture can bring it up to date, and only then ask the
 * subclass for it. Full Screen is merely passed on as a signal.
 */
#include "explorer/PictureFrame.h"

#include "explorer/PictureView.h"
#include "export/DefaultExportName.h"
#include "export/FileExtension.h"
#include "export/GraphFormats.h"
#include "platform/ErrorReport.h"
#include "widgets/PictureClipboard.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr QSize SmallestPicture{320, 160};

QPushButton* makeButton(QWidget* parent, const QString& caption, const QString& hint) {
    auto* button = new QPushButton(caption, parent);
    // Keeps the button from answering Enter if the frame stands in a dialog.
    button->setAutoDefault(false);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    return button;
}

} // namespace

PictureFrame::PictureFrame(const PictureTexts& texts, QSize preferredSize, QWidget* parent)
    : QWidget(parent), saveDialog_(texts.dialogTitle, graphFormatFilters(), QStringLiteral("emf")) {
    picture_ = new PictureView(
        preferredSize, [this] { emit resized(); }, this);
    picture_->setMinimumSize(SmallestPicture);
    // The Tab key goes to the buttons and passes over the picture.
    picture_->setFocusPolicy(Qt::NoFocus);
    saveButton_ = makeButton(this, texts.saveCaption, texts.saveHint);
    copyButton_ = makeButton(this, texts.copyCaption, texts.copyHint);
    fullScreenButton_ = makeButton(this, PictureFrame::tr("Full Screen"),
                                   PictureFrame::tr("Show the picture full screen (F11)"));
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 0, 6, 0);
    buttons->addWidget(saveButton_);
    buttons->addWidget(copyButton_);
    buttons->addWidget(fullScreenButton_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    // The stretch gives the picture the spare height; the buttons keep theirs.
    layout->addWidget(picture_, 1);
    layout->addLayout(buttons);
    connect(saveButton_, &QPushButton::clicked, this,
            [this] { platform::runHandler([this] { saveClicked(); }); });
    connect(copyButton_, &QPushButton::clicked, this,
            [this] { platform::runHandler([this] { copyClicked(); }); });
    connect(fullScreenButton_, &QPushButton::clicked, this, &PictureFrame::fullScreenRequested);
}

void PictureFrame::saveClicked() {
    saveDialog_.InitialDir.clear();
    saveDialog_.FileName = DefaultExportName();
    if (!saveDialog_.Execute(this))
        return;
    // The extension of the chosen name decides the format, and becomes the dialog's default for
    // the next save.
    const QString extension = fileExtension(saveDialog_.FileName);
    saveDialog_.DefaultExt = extension;
    // Emitted after the dialog closes, since the run may have gone on while it was open. Listeners
    // must act at once: the picture is read on the next line.
    emit aboutToBeTaken();
    SaveGraph(saveDialog_.FileName, extension, graphPicture());
}

void PictureFrame::copyClicked() {
    emit aboutToBeTaken();
    copyPicture(graphPicture());
}
