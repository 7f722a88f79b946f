#pragma once

#include "base/Clock.h"
#include "display/Clip.h"

namespace tarvex {

/// A hand that swipes a few times to show that something scrolls, and then goes. It is hidden unless it plays, and
/// takes no presses.
class HandHint : public tarvex::Clip {
    Q_OBJECT
    QML_ELEMENT
    /// The hand swipes to the left rather than upwards.
    Q_PROPERTY(bool sideways MEMBER m_sideways NOTIFY sidewaysChanged)

public:
    explicit HandHint(QQuickItem* parent = nullptr);

    /// From the beginning, also when it is playing.
    void play();
    void stop();

signals:
    void sidewaysChanged();

private:
    bool m_sideways = false;
    Timer m_playing;
};

} // namespace tarvex
