#include "MainWindow.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QResource>
#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>
#include <unistd.h>

#include "Deliverable.h"
#include "WindowIcon.h"
#include "host/AxWidget.h"
#include "host/PlayerControl.h"

namespace launcher {

namespace {

// The movie's bytes in the program are read once, to write the file: afterwards the pages that
// hold them are given back (they are read from the program file again if ever needed).
void releasePages(const QString& resourcePath) {
    const QResource resource(resourcePath);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(resource.data());
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t last = (begin + static_cast<std::uintptr_t>(resource.size())) / page * page;
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
    // Never overwrites: a file of that name already there is left as it is and loaded.
    const QString movie = QStringLiteral(":/") + QString::fromUtf8(Deliverable::movieFile());
    QFile::copy(movie, extractedPath());
    releasePages(movie);
    if (!QFile::exists(extractedPath())) fail(QStringLiteral("Game files could not be extracted"), 1);

    // The player window has no parent and is never deleted: it lives until the process ends.
    auto* player = new rt::AxWidget();
    player->resize(Deliverable::width(), Deliverable::height());
    if (!player->setControl(QString::fromLatin1(rt::PlayerControl::kClassId)))
        fail(QStringLiteral("Adobe Flash Player could not be initialized"), 2);
    player->dynamicCall("LoadMovie(long,string)", 0, extractedPath());
    player->setWindowTitle(QString::fromUtf8(Deliverable::title()));
    player->show();
    WindowIcon::setOnceShown(player);
}

MainWindow::~MainWindow() { QDir().remove(extractedPath()); }

QString MainWindow::extractedPath() {
    // With the temporary folder missing, Qt reports an empty path: the file must then not be
    // written to the root folder, so the path names a place below a folder that cannot exist.
    QString folder = QDir::tempPath();
    if (folder.isEmpty()) folder = QStringLiteral("/nonexistent-temporary-folder");
    return folder + QDir::separator() + QString::fromUtf8(Deliverable::movieFile());
}

void MainWindow::fail(const QString& text, int exitCode) {
    WindowIcon::set();
    QMessageBox::critical(nullptr, QStringLiteral("ERROR"), text, QMessageBox::Ok, QMessageBox::NoButton);
    std::exit(exitCode);
}

}  // namespace launcher
