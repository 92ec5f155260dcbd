#include "mainwindow/WindowStart.h"

#include "app/ApplicationSetup.h"
#include "app/NoDisplay.h"
#include "explorer/ExplorerWindow.h"
#include "explorer/panels/LabFilesPanel.h"
#include "lab/Language.h"
#include "mainwindow/MainWindow.h"
#include "platform/ErrorReport.h"
#include "widgets/SaveNoticeBox.h"

#include <QTimer>

#include <memory>

int openWindow(char* program, const QString& catalogue, const std::optional<Session>& session) {
    if (!displayNamed())
        return reportNoDisplay(catalogue);
    reportUnreachableDisplay(catalogue);
    // The application object sees the program's name only: the arguments were read already.
    int applicationArgc = 1;
    char* applicationArgv[] = {program, nullptr};
    VeltraneApplication app(applicationArgc, applicationArgv);
    speak(app, catalogue);
    tellSaveNoticesInBoxes();
    const auto window = std::make_unique<MainWindow>();
    window->show();
    // The session's runs are made once the windows show, with the Explorer open over them.
    if (session)
        QTimer::singleShot(0, window.get(), [&window, &session] {
            platform::runHandler([&] {
                showExplorer(*window, window.get())->labFilesPanel()->openSession(*session);
            });
        });
    return app.exec();
}
