#pragma once
#include <QString>
#include <QWidget>

namespace launcher {

// The launcher's main object. Never shown: its constructor extracts the embedded movie to the
// temporary folder and opens the player window with the movie loaded; its destructor deletes the
// extracted file. The two failures show a critical box and end the process at once (exit codes 1
// and 2), without running any destructor.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The temporary folder, the native separator and the movie's file name, rebuilt on each call.
    static QString extractedPath();

private:
    [[noreturn]] static void fail(const QString& text, int exitCode);
};

}  // namespace launcher
