// A launcher: extracts its embedded movie to the temporary folder, plays it in the player window
// until the window is closed (or a termination signal ends the loop the same way), then deletes
// the file. The movie is registered as a resource before main runs (the generated resource code);
// the program reads no option of its own.
#include "player/HeapSettings.h"

#include <QApplication>

#include "Deliverable.h"
#include "MainWindow.h"
#include "RuntimeFolder.h"
#include "TerminationSignals.h"
#include "WindowIcon.h"

int main(int argc, char** argv) {
    rt::HeapSettings::returnLargeBlocksToTheSystem();
    launcher::RuntimeFolder::keepOffTheRoot();
    QApplication app(argc, argv);
    launcher::Deliverable::registerControls();
    launcher::TerminationSignals terminationSignals;  // outlives the window: no signal cuts its clean-up short
    launcher::MainWindow window;
    return app.exec();
}
