#pragma once

#include <QImage>

#include <functional>
#include <span>

namespace tarvex::paint::scenery {

/// A silent video.
struct Footage {
    QSize size;
    int seconds;
    /// Paints the frame at `progress`, which runs from 0 up to, but not including, 1.
    std::function<QImage(double progress)> frame;
};

constexpr int sampleRate = 32000;

/// Writes H.264 through ffmpeg.
bool writeVideo(const QString& file, const Footage& footage);

/// Writes a mono MP3 through ffmpeg.
bool writeSound(const QString& file, std::span<const float> samples);

} // namespace tarvex::paint::scenery
