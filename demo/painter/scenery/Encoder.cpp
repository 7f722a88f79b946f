/*
 * Feeds raw frames or samples to an ffmpeg process through a pipe and reports whether it
 * succeeded. An Encoder starts the process when built, takes data through write and must be ended
 * with finish, which gives the verdict. Since raw data has no header, the input options must
 * describe exactly what is written.
 */
#include "painter/scenery/Encoder.h"

#include <QProcess>

namespace tarvex::paint::scenery {

namespace {

/// One run of ffmpeg that reads raw data from its standard input.
class Encoder {
public:
    Encoder(const QString& input, const QString& output, const QString& file)
    {
        // A single thread and no version stamps: the same input gives the same file on every machine.
        const QString options = "-y -loglevel error " + input + " -i - " + output + " -threads 1 -bitexact";
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        // The options are split at spaces, so no single option may contain one. The file name is
        // appended afterwards and may.
        m_process.start("ffmpeg", options.split(' ') << file);
    }

    void write(const void* data, qsizetype size)
    {
        m_process.write(static_cast<const char*>(data), size);
        // Waits until the pipe has taken everything, so a long video does not pile up in memory.
        // The loop also ends if writing fails; finish then reports the outcome.
        while (m_process.bytesToWrite() > 0 && m_process.waitForBytesWritten(-1)) {
        }
    }

    bool finish()
    {
        // The end of its input is what tells ffmpeg to complete the file. Without it, the wait
        // below, which has no time limit, would not return.
        m_process.closeWriteChannel();
        return m_process.waitForFinished(-1) && m_process.exitStatus() == QProcess::NormalExit
               && m_process.exitCode() == 0;
    }

private:
    QProcess m_process;
};

} // namespace

bool writeVideo(const QString& file, const Footage& footage)
{
    constexpr int frameRate = 24;
    const QSize size = footage.size;
    // Frames must have exactly this size and four bytes per pixel, as nothing in the stream marks
    // where one ends.
    Encoder encoder(
        QString("-f rawvideo -pix_fmt rgb32 -s %1x%2 -r %3").arg(size.width()).arg(size.height()).arg(frameRate),
        "-vf scale=out_color_matrix=bt709 -colorspace bt709 -color_primaries bt709 -color_trc bt709 "
        "-c:v libx264 -preset superfast -crf 19 -pix_fmt yuv420p -movflags +faststart",
        file);
    const int count = footage.seconds * frameRate;
    for (int index = 0; index < count; ++index) {
        // Ten seconds make 240 frames, the last at 239/240. Footage that ends as it began
        // therefore loops without a doubled frame.
        const QImage frame = footage.frame(double(index) / count);
        encoder.write(frame.constBits(), frame.sizeInBytes());
    }
    return encoder.finish();
}

bool writeSound(const QString& file, std::span<const float> samples)
{
    Encoder encoder(QString("-f f32le -ac 1 -ar %1").arg(sampleRate), "-c:a libmp3lame -b:a 64k", file);
    encoder.write(samples.data(), qsizetype(samples.size_bytes()));
    return encoder.finish();
}

} // namespace tarvex::paint::scenery
