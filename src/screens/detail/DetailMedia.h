#pragma once

#include "shell/GenericScreen.h"

namespace tarvex {

/// The video or picture behind a drink's page, and its sound. The n-th page that is opened from one list takes the
/// category's n-th video and sound.
class DetailMedia {
public:
    explicit DetailMedia(GenericScreen& page);

    /// Counts the visit. \a ready runs when the background can be shown, or has failed.
    void startBackground(const Callback& ready);
    /// Holds the video still for the transition.
    void pause();
    /// Lets the video run, and starts the sound.
    void play();

private:
    void startVideo(const QUrl& file, const Callback& ready);
    void showPicture(const Callback& ready);
    void tintPanesForVideo();

    GenericScreen& m_page;
    Main& m_main;
};

} // namespace tarvex
