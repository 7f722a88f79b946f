#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace tarvex::bench {

/// Times the turns of this thread's event loop, by a timer that is due in each of them.
class StallWatch {
public:
    StallWatch()
    {
        m_beat.callOnTimeout([this] {
            m_longest = std::max(m_longest, m_turn.nsecsElapsed());
            m_turn.start();
        });
        m_beat.start();
        m_turn.start();
    }

    /// In milliseconds.
    double longestTurn() const { return static_cast<double>(m_longest) / 1e6; }

private:
    QTimer m_beat;
    QElapsedTimer m_turn;
    qint64 m_longest = 0;
};

} // namespace tarvex::bench
