#pragma once

#include <QDeadlineTimer>
#include <QObject>

#include <functional>

namespace tarvex {

/// The threads that one kind of channel plays on, a new one for each channel. Qt 6.4's media framework can hang for
/// good inside a call, as setting the source of an MP3 once did against the thread of its parser, so the interface
/// thread only posts to a channel and never waits for it: a hang costs that sound or video, never the screen.
class ChannelThreads : public QObject {
public:
    /// Beyond \a most threads that are still running, stuck in the media framework or still stopping, a channel plays
    /// nothing rather than take one more.
    ChannelThreads(QString name, int most, QObject* parent);

    /// A channel from \a open, on a new thread that ends once the channel is gone; or null when too many run already.
    template <typename Channel>
    Channel* open(const std::function<Channel*()>& open)
    {
        if (isFull())
            return nullptr;
        Channel* channel = open();
        start(channel);
        return channel;
    }

    /// Waits until the threads have ended or \a deadline has passed. One that hangs is left to end with the process.
    void wait(QDeadlineTimer deadline);

private:
    bool isFull() const;
    void start(QObject* channel);

    const QString m_name;
    const int m_most;
};

} // namespace tarvex
