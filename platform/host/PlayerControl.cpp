/*
 * Turns a LoadMovie call into a running movie: call checks signature and argument count, then
 * loadMovie reads the file, builds a context, installs the symbols and creates the root, and play
 * receives root and context together. A step that fails shows its message and returns before play
 * is reached.
 */
#include "host/PlayerControl.h"

#include <QColor>

#include "host/ControlRegistry.h"
#include "movie/MovieReader.h"
#include "player/InputSession.h"
#include "player/PlayerWidget.h"
#include "runtime/AssetLibrary.h"
#include "runtime/DocumentClassRegistry.h"
#include "runtime/RuntimeContext.h"
#include "runtime/StageRoot.h"

namespace rt {

void PlayerControl::registerControl() {
    ControlRegistry::add(QString::fromLatin1(kClassId),
                         [](QWidget* parent) { return std::make_unique<PlayerControl>(parent); });
}

// A parent passed here owns the widget through Qt, so player_ stays a plain pointer that the
// destructor does not delete.
PlayerControl::PlayerControl(QWidget* parent) : player_(new PlayerWidget(parent)) {}

PlayerControl::~PlayerControl() = default;

QWidget* PlayerControl::widget() { return player_; }

QVariant PlayerControl::call(const QString& signature, const QVariantList& arguments) {
    QString name = signature;
    // With spaces gone, "LoadMovie(long, string)" matches too; letter case still counts.
    name.remove(QLatin1Char(' '));
    if (name == QLatin1String("LoadMovie(long,string)") && arguments.size() == 2) {
        loadMovie(arguments[0].toInt(), arguments[1].toString());
        // True says only that the call was recognised; a movie that fails to load gives the same
        // result.
        return QVariant(true);
    }
    return {};
}

void PlayerControl::loadMovie(int layer, const QString& path) {
    // Only the main movie (layer 0) exists in this player; other layers are not played.
    if (layer != 0) return;
    std::string error;
    std::shared_ptr<Movie> movie = MovieReader::readFile(path.toStdString(), &error);
    if (!movie) {
        player_->showMessage(QStringLiteral("This movie cannot be played.\n\n%1").arg(QString::fromStdString(error)));
        return;
    }
    // The movie runs in a context of its own, current from here on, which the player keeps as
    // long as the movie's root.
    auto context = std::make_unique<RuntimeContext>();
    if (!context->documentClasses().has(movie->documentClass)) {
        player_->showMessage(QStringLiteral("This movie needs the program \"%1\", which this player does not have.")
                                 .arg(QString::fromStdString(movie->documentClass)));
        return;
    }
    // Done before InputSession::create, so the symbols are in the library by the time the document
    // class is created.
    context->library().install(movie);
    player_->setBackgroundColor(QColor::fromRgb(movie->backgroundRgb));
    std::string sessionError;
    std::unique_ptr<StageRoot> root = InputSession::create(movie->documentClass, &sessionError);
    // An error text wins even when a root came back; a null root without a text gets the general
    // message below.
    if (!sessionError.empty()) {
        player_->showMessage(QString::fromStdString(sessionError));
        return;
    }
    if (!root) {
        player_->showMessage(QStringLiteral("This movie's program \"%1\" could not be started.")
                                 .arg(QString::fromStdString(movie->documentClass)));
        return;
    }
    player_->play(std::move(root), QSize(movie->stageWidth(), movie->stageHeight()), std::move(context));
}

}  // namespace rt
