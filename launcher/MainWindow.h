#pragma once
#include <QString>
#include <QWidget>

namespace rt {
class AxWidget;
}

namespace launcher {

// The launcher's main object. Never shown: its constructor extracts the embedded movie to the
// temporary folder and opens the player window with the movie loaded; its destructor deletes the
// extracted file. The two failures show a critical box and end the process at once (exit codes 1
// and 2), without running any destructor.
class MainWindow : public QWidget {
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The temporary folder, the native separator and the movie's file name, rebuilt on each call.
    static QString extractedPath();

private:
    [[noreturn]] static void fail(const QString& text, int exitCode);

    rt::AxWidget* player_ = nullptr;  // top-level, lives until the process ends
};

}  // namespace launcher
