/*
 * Puts a video or picture behind a drink's page and plays the sound that goes with it.
 * startBackground raises the count of visits in Main and picks the video by it. play reads the
 * same count for the sound, so it has to come after startBackground.
 */
#include "screens/detail/DetailMedia.h"

#include "base/Storage.h"
#include "shell/Util.h"

namespace tarvex {

DetailMedia::DetailMedia(GenericScreen& page)
    : m_page(page)
    , m_main(Main::getInstance())
{}

void DetailMedia::startBackground(const Callback& ready)
{
    const int visit = ++m_main.numSelection;
    const QList<QUrl> videos = Storage::categoryFiles(Settings::assetPrefix_Video_Details, m_main.selData.ctId, "mp4");
    // With two videos, the third visit gets the picture.
    if (Settings::enableVideo && visit <= videos.size())
        startVideo(videos[visit - 1], ready);
    else
        showPicture(ready);
}

void DetailMedia::pause()
{
    if (VideoPlayback* video = m_main.media.videoPlayback())
        video->pauseVideo();
}

void DetailMedia::play()
{
    const QList<QUrl> sounds = Storage::categoryFiles(Settings::assetPrefix_Audio_Details, m_main.selData.ctId, "mp3");
    // Unlike the videos, the last sound is repeated: with two sounds, visit 3 asks for index 2,
    // which does not exist, and gets the second.
    if (Settings::enableAudio && !sounds.isEmpty())
        m_main.media.startSoundPlayback(sounds.value(m_main.numSelection - 1, sounds.last()));
    if (VideoPlayback* video = m_main.media.videoPlayback())
        video->resumeVideo();
}

void DetailMedia::startVideo(const QUrl& file, const Callback& ready)
{
    m_page.part("mcBkg")->setVisible(false);
    // The panes are tinted only once the video has started, so one that fails before that leaves
    // them as they are.
    const auto started = [this, ready] {
        tintPanesForVideo();
        ready();
    };
    m_main.media.startVideoPlayback(
        file,
        {.loop = true, .owner = m_page.step(), .started = started, .failed = [this, ready] { showPicture(ready); }});
}

void DetailMedia::showPicture(const Callback& ready)
{
    Util::showBackgroundImage(m_main.selData.ctId, m_page.part<Picture>("mcBkg"), whileOpen(m_page.step(), ready));
}

void DetailMedia::tintPanesForVideo()
{
    for (const auto& [name, alpha] : {std::pair("mcLeftBkg", Settings::themeDetailLeftBkgQuadAlpha),
                                      std::pair("mcRightBkg", Settings::themeDetailRightBkgQuadAlpha)}) {
        Clip* pane = m_page.part(name);
        pane->setColor(Settings::themeDetailBkgQuadColor);
        pane->setOpacity(alpha);
    }
}

} // namespace tarvex
