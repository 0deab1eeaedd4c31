/*
 * Runs an audio sink on a thread of its own, reached by blocking calls through an object that
 * lives there. start() and stop() must therefore be called from other threads, or the caller would
 * wait for itself. start() first ends any earlier output, and stop() also clears up a start that
 * failed halfway.
 */
#include "QtAudioOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QThread>

#include "AudioMixerDevice.h"
#include "Sound.h"

namespace rt {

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

    bool started = false;
    // Blocking keeps the locals captured by reference alive while the lambda runs, and `started`
    // is settled before it is read.
    QMetaObject::invokeMethod(
        context_,
        [&] {
            device_ = new AudioMixerDevice(mixer);
            sink_ = new QAudioSink(device, format);
            // In bytes: 44100 * 50 / 1000 is 2205 frames, at 4 bytes per stereo frame 8820.
            sink_->setBufferSize(qsizetype(Sound::kSampleRate) * kBufferMilliseconds / 1000 * 4);
            sink_->start(device_);
            started = sink_->error() == QAudio::NoError;
        },
        Qt::BlockingQueuedConnection);
    if (!started) {
        stop();
        return false;
    }
    quitConnection_ = QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                                       [this] { stop(); });
    return true;
}

void QtAudioOutput::stop() {
    // Otherwise the quit signal could still call stop() on a destroyed object.
    QObject::disconnect(quitConnection_);
    if (!thread_) return;
    QMetaObject::invokeMethod(
        context_,
        [this] {
            // The sink pulls from device_, so it is stopped and deleted first.
            if (sink_) sink_->stop();
            delete sink_;
            delete device_;
            sink_ = nullptr;
            device_ = nullptr;
        },
        Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
    // Deleted after wait(), when its thread can no longer be using it.
    delete context_;
    delete thread_;
    context_ = nullptr;
    thread_ = nullptr;
}

}  // namespace rt
