#include "PlayerWidget.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <memory>
#include <vector>

#include "KeyCodes.h"
#include "StartClock.h"
#include "WindowKeys.h"
#include "audio/null/NullAudioOutput.h"
#include "audio/pulse/PulseAudioOutput.h"
#include "audio/qt/QtAudioOutput.h"
#include "runtime/AudioMixer.h"
#include "runtime/BitmapData.h"
#include "runtime/Stage.h"
#include "runtime/StageRoot.h"

namespace rt {

PlayerWidget::PlayerWidget(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { frame(); });
    // The window lives until the process ends: the sound is ended, faded out, when the program is
    // about to quit.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
            if (root_) mixer().setOutput(nullptr);
        });
}

PlayerWidget::~PlayerWidget() { stopRoot(); }

void PlayerWidget::play(std::unique_ptr<StageRoot> root, QSize stageSize, std::unique_ptr<RuntimeContext> context) {
    stopRoot();
    message_.clear();
    if (!root) return;
    context_ = std::move(context);
    if (stageSize.isEmpty()) {
        const BitmapData& screen = root->screen();
        stageSize = QSize(screen.width(), screen.height()) * std::max(1, root->zoom());
    }
    if (!mixer().hasOutput()) {
        // The sound server may take a while to answer: the device is opened once the first frame
        // is on the screen. Until then a silent output keeps the sounds in real time, so a sound
        // started at once is heard from where it is when the device opens.
        mixer().setOutput(std::make_unique<NullAudioOutput>());
        mixer().keepStartedLog(false);
        deviceWanted_ = true;
    }
    stage_ = std::make_unique<Stage>(stageSize.width(), stageSize.height());
    root_ = std::move(root);
    clock_ = StepClock(root_->stepMilliseconds());
    root_->addedToStage(*stage_);
    // The first step at once, so that the first picture the window shows is the game's first
    // screen and not its empty stage.
    root_->step();
    root_->render();
    sinceFrame_.start();
    timer_.start(1000 / std::max(1, root_->frameRate()));
    setFocus();  // keys go to the stage also when the widget is a child of a host window
    updateGeometry();
    update();
}

void PlayerWidget::showMessage(const QString& text) {
    stopRoot();
    message_ = text;
    update();
}

void PlayerWidget::setBackgroundColor(const QColor& colour) {
    background_ = colour;
    update();
}

QSize PlayerWidget::sizeHint() const {
    if (stage_) return {stage_->stageWidth(), stage_->stageHeight()};
    return {640, 480};
}

void PlayerWidget::stopRoot() {
    timer_.stop();
    deviceWanted_ = false;
    if (!root_) return;
    root_.reset();
    stage_.reset();
    // The output ends first, fading out what still plays, so that the sound stops without a click.
    mixer().setOutput(nullptr);
    mixer().stopAll();
    context_.reset();
}

AudioMixer& PlayerWidget::mixer() const { return context_ ? context_->mixer() : AudioMixer::instance(); }

void PlayerWidget::openAudioDevice() {
    if (!deviceWanted_ || !root_) return;
    deviceWanted_ = false;
    // The sound server's own stream; where no server answers, Qt's sink (another sound system);
    // where there is no device at all, silence that keeps real time.
    std::vector<std::unique_ptr<AudioOutput>> outputs;
    outputs.push_back(std::make_unique<PulseAudioOutput>());
    outputs.push_back(std::make_unique<QtAudioOutput>());
    outputs.push_back(std::make_unique<NullAudioOutput>());
    mixer().setOutput(std::move(outputs));
    StartClock::mark("audio device opened");
}

void PlayerWidget::frame() {
    if (!root_) return;
    openAudioDevice();  // when no frame was painted yet (a hidden window)
    const double elapsed = double(sinceFrame_.nsecsElapsed()) / 1e6;
    sinceFrame_.restart();
    if (clock_.paused()) return;
    const int steps = clock_.advance(elapsed);
    for (int i = 0; i < steps && root_; ++i) root_->step();
    root_->render();
    // The root may change its frame rate once it is on the stage.
    const int interval = 1000 / std::max(1, root_->frameRate());
    if (timer_.interval() != interval) timer_.setInterval(interval);
    // A frame whose picture did not change is neither enlarged nor sent to the window; one that
    // did sends only the rectangle of blocks that changed.
    const Viewport view = viewport();
    const QRect changed = presenter_.refresh(root_->screen(), view.zoom());
    if (!changed.isEmpty()) update(changed.translated(view.offset()));
}

void PlayerWidget::setPaused(bool paused) {
    if (paused == clock_.paused()) return;
    clock_.setPaused(paused);
    if (!stage_) return;
    stage_->setFocused(!paused);
    // The paused picture is the root's to draw (its framework shows its own notice).
    if (paused) root_->render();
    update();
}

bool PlayerWidget::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate) setPaused(true);
    if (event->type() == QEvent::WindowActivate) setPaused(false);
    return QWidget::event(event);
}

void PlayerWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!root_) {
        painter.fillRect(rect(), background_);
        if (message_.isEmpty()) return;
        painter.setPen(background_.lightness() > 128 ? Qt::black : Qt::white);
        painter.drawText(rect().adjusted(16, 16, -16, -16), Qt::AlignCenter | Qt::TextWordWrap, message_);
        return;
    }
    // The picture as the last frame left it (taken again when the zoom changed since, as when the
    // window went fullscreen between frames). A change found here beyond this paint's region is
    // sent for the next one.
    const Viewport view = viewport();
    const QRegion missed =
        QRegion(presenter_.refresh(root_->screen(), view.zoom()).translated(view.offset())) - event->region();
    if (!missed.isEmpty()) update(missed);
    // Enlarged straight into the window's buffer where it can be, else drawn from the presenter's.
    if (!presenter_.paint(painter, view.offset(), event->region())) painter.drawImage(view.offset(), presenter_.image());
    const QColor beyondColour = window()->isFullScreen() ? QColor(Qt::black) : background_;
    for (const QRect& beyond : QRegion(rect()).subtracted(QRect(view.offset(), presenter_.size())))
        painter.fillRect(beyond, beyondColour);
    StartClock::firstFramePresented();
    if (deviceWanted_) QTimer::singleShot(0, this, [this] { openAudioDevice(); });
}

Viewport PlayerWidget::viewport() const {
    const BitmapData& screen = root_->screen();
    const QSize logical(screen.width(), screen.height());
    if (window()->isFullScreen()) return Viewport::fitted(logical, root_->zoom(), size());
    return Viewport::windowed(logical, root_->zoom());
}

void PlayerWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dispatchMouse(Stage::EventType::MouseDown, *event);
}

void PlayerWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dispatchMouse(Stage::EventType::MouseUp, *event);
}

void PlayerWidget::mouseMoveEvent(QMouseEvent* event) { dispatchMouse(Stage::EventType::MouseMove, *event); }

void PlayerWidget::keyPressEvent(QKeyEvent* event) {
    if (WindowKeys::handle(*window(), *event)) return;
    if (!dispatchKey(Stage::EventType::KeyDown, *event)) QWidget::keyPressEvent(event);
}

void PlayerWidget::keyReleaseEvent(QKeyEvent* event) {
    if (!dispatchKey(Stage::EventType::KeyUp, *event)) QWidget::keyReleaseEvent(event);
}

void PlayerWidget::dispatchMouse(Stage::EventType type, const QMouseEvent& event) {
    if (!stage_) return;
    const QPointF at = viewport().toStage(event.position());
    stage_->dispatch(type, {at.x(), at.y()});
}

bool PlayerWidget::dispatchKey(Stage::EventType type, const QKeyEvent& event) {
    const int code = KeyCodes::fromQt(event.key(), event.modifiers());
    if (!stage_ || code == 0) return false;
    stage_->dispatch(type, {stage_->mouseX(), stage_->mouseY(), code});
    return true;
}

}  // namespace rt
