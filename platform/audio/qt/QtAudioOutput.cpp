/*
 * Plays the mixer through a Qt sink that lives on a dedicated thread. start() creates the thread,
 * then builds the sink, the mixer device and a timer inside it; from then on each timeout runs
 * feed(), which copies mixer data into the sink. stop() takes all of it down in the same thread
 * before ending it. Both block on that thread, so they must be called from another one, or they
 * would deadlock.
 */
#include "QtAudioOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include "AudioMixerDevice.h"
#include "runtime/Sound.h"

namespace rt {

namespace {
constexpr qsizetype kFrameBytes = 4;
}  // namespace

QtAudioOutput::~QtAudioOutput() { stop(); }

bool QtAudioOutput::start(AudioMixer& mixer) {
    stop();
    if (!QCoreApplication::instance()) return false;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return false;

    QAudioFormat format;
    format.setSampleRate(Sound::kSampleRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) return false;

    thread_ = new QThread;
    thread_->setObjectName("audio output");
    context_ = new QObject;
    context_->moveToThread(thread_);
    thread_->start(QThread::TimeCriticalPriority);

    // The blocking call makes it valid to capture locals by reference and to read `started`
    // afterwards.
    bool started = false;
    QMetaObject::invokeMethod(
        context_,
        [&] {
            stream_ = new AudioMixerDevice(mixer);
            sink_ = new QAudioSink(device, format);
            // 44,100 * 120 / 1000 is 5,292 frames, or 21,168 bytes. The size must be set before
            // start() to take effect.
            sink_->setBufferSize(qsizetype(Sound::kSampleRate) * kBufferMilliseconds / 1000 * kFrameBytes);
            sinkInput_ = sink_->start();
            started = sinkInput_ && sink_->error() == QAudio::NoError;
            if (!started) return;
            feed();
            feeder_ = new QTimer;
            feeder_->setTimerType(Qt::PreciseTimer);
            QObject::connect(feeder_, &QTimer::timeout, [this] { feed(); });
            feeder_->start(kFeedMilliseconds);
        },
        Qt::BlockingQueuedConnection);
    if (!started) {
        // Also frees a half-built set: the sink and device exist by now, but feeder_ is still
        // null.
        stop();
        return false;
    }
    quitConnection_ = QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                                       [this] { stop(); });
    return true;
}

void QtAudioOutput::feed() {
    const qint64 room = sink_->bytesFree() / kFrameBytes * kFrameBytes;
    if (room <= 0) return;
    chunk_.resize(room);
    stream_->read(chunk_.data(), room);
    sinkInput_->write(chunk_);
}

void QtAudioOutput::stop() {
    QObject::disconnect(quitConnection_);
    // Makes a repeated stop() harmless, as from start(), the destructor or the quit signal.
    if (!thread_) return;
    QMetaObject::invokeMethod(
        context_,
        [this] {
            // The timer goes first so that no feed() can run on a deleted sink or device.
            delete feeder_;
            if (sink_) sink_->stop();
            delete sink_;
            delete stream_;
            feeder_ = nullptr;
            sink_ = nullptr;
            sinkInput_ = nullptr;
            stream_ = nullptr;
        },
        Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
    delete context_;
    delete thread_;
    context_ = nullptr;
    thread_ = nullptr;
}

}  // namespace rt
