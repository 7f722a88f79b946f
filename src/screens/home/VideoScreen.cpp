/*
 * Plays the intro video between two moments of white and then opens the start flow. The GPU stage
 * carries the white: it is hidden once the video has started and shown again before the video is
 * stopped. A tap, the end, a failure and a missing video all leave through screen_video_stop().
 */
#include "screens/home/VideoScreen.h"

#include "shell/Util.h"

namespace tarvex {

namespace {

constexpr auto startDelay = 200ms;
constexpr auto stopDelay = 50ms;

} // namespace

void VideoScreen::init()
{
    gpuStage()->setSkin("VideoScreenSkin");
    main.transitions.showTransition(ScreenTransitions::Style::ZoomOut,
                                    [this] { Clock::after(startDelay, step(), [this] { play(); }); });
}

void VideoScreen::play()
{
    const QUrl video = Util::asset(Settings::assetFile_Video_Intro, "mp4");
    if (video.isEmpty())
        return screen_video_stop();

    // Listens before playback begins, so that a tap also works while the video is still starting.
    onPress(step(), [this] { screen_video_stop(); });
    // The video lies below the white.
    main.media.startVideoPlayback(
        video, {
                   .area = VideoOptions::Area::FullScreen,
                   .owner = step(),
                   .started = [this] { gpuStage()->setVisible(m_stopping); },
                   .stopped = [this] { screen_video_stop(); },
                   .failed = [this] { Clock::after(stopDelay, step(), [this] { screen_video_stop(); }); },
               });
}

void VideoScreen::screen_video_stop()
{
    // Several of the events can arrive for one video, such as a tap and then its end. The first
    // one sets the flag and the rest return here, so the screen is switched once.
    if (std::exchange(m_stopping, true))
        return;
    // The white has to cover the video before it is stopped. If the video reports its start only
    // now, m_stopping keeps the white visible.
    gpuStage()->setVisible(true);
    Clock::after(stopDelay, step(), [this] {
        main.media.stopVideo();
        main.switchToScreen(Screens::Initial, Steps::initialLanguage, Snapshot::TakeAndHold);
    });
}

} // namespace tarvex
