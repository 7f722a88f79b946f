#pragma once

#include "shell/GenericScreen.h"

namespace tarvex {

/// Plays the intro video once, between two moments of white. A tap, its end or its failure leads to the start flow.
class VideoScreen : public GenericScreen {
    Q_OBJECT

public:
    /// The video leads on to the start flow by itself.
    bool isAtRest() const override { return false; }

private:
    void preinit() override { initScreen(); }
    void init() override;

    void play();
    void screen_video_stop();

    bool m_stopping = false;
};

} // namespace tarvex
