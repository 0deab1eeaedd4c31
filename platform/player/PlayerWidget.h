#pragma once
#include <QColor>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "Presenter.h"
#include "Viewport.h"
#include "runtime/RuntimeContext.h"
#include "runtime/StepClock.h"
#include "runtime/Stage.h"

namespace rt {

class AudioMixer;
class StageRoot;

// Shows and drives a stage root: the stage at one stage pixel per screen pixel, anchored top-left,
// the background colour beyond it in a larger widget, cut off in a smaller one, never scaled.
// While its window is fullscreen, the logical screen is shown at the largest whole zoom that fits,
// centred on black (Viewport). The window keys (WindowKeys) act on the window it is in.
// A frame every 1 / frameRate() s runs the whole logic steps real time has accumulated, then draws.
// Losing the window's activation pauses (no steps; the stage loses its focus and the root draws
// one frame, its paused picture); activation resumes. Mouse (left button) and keys reach the stage
// as stage events in stage pixels.
// Works as a top-level window and as a child filling a host window. Instead of a stage it can show
// a plain message (a movie that cannot be played).
class PlayerWidget : public QWidget {
public:
    explicit PlayerWidget(QWidget* parent = nullptr);
    ~PlayerWidget() override;

    // Places `root` on a new stage and runs it, replacing what was shown. The stage size is
    // `stageSize`, or when empty the root's screen enlarged by its zoom. `context` is the runtime
    // context the root was made in, kept until the root is gone (without one, the current
    // context). Starts the context's audio output the first time a root plays in it: silent at
    // first, the audio device from just after the first frame is painted (or the first frame
    // runs), silent for good without an audio device. The mixer keeps no log of started sounds.
    // The root's first step and frame run at once.
    void play(std::unique_ptr<StageRoot> root, QSize stageSize = {}, std::unique_ptr<RuntimeContext> context = nullptr);
    // Shows `text` in place of a stage; a running root is stopped and dropped, its sounds too.
    void showMessage(const QString& text);
    // Colour shown beyond the stage and behind the message (the movie's background; white by default).
    void setBackgroundColor(const QColor& colour);

    StageRoot* root() const { return root_.get(); }
    Stage* stage() const { return stage_.get(); }
    const QString& message() const { return message_; }
    bool isPaused() const { return clock_.paused(); }
    // The stage size, or the default size when nothing plays.
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void frame();
    void stopRoot();
    AudioMixer& mixer() const;
    void openAudioDevice();
    void setPaused(bool paused);
    Viewport viewport() const;
    void dispatchMouse(Stage::EventType type, const QMouseEvent& event);
    // A key without a runtime code is not dispatched (false).
    bool dispatchKey(Stage::EventType type, const QKeyEvent& event);

    std::unique_ptr<RuntimeContext> context_;  // declared first: it outlives the stage and the root
    std::unique_ptr<Stage> stage_;      // declared before root_: the root goes first
    std::unique_ptr<StageRoot> root_;
    StepClock clock_;
    QTimer timer_;
    QElapsedTimer sinceFrame_;
    Presenter presenter_;
    QColor background_ = Qt::white;
    QString message_;
    bool deviceWanted_ = false;  // the audio device is still to be opened
};

}  // namespace rt
