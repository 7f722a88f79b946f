#pragma once

#include <QProcess>

namespace tarvex::bench {

/// One run of a Qt Quick executable, watched from outside through Qt's log of the frames that it draws.
class Launch {
public:
    /// Returns when the first frame has been drawn.
    Launch(const QString& executable, const QStringList& arguments);
    ~Launch();

    /// In milliseconds from the start of the process.
    double firstFrameTime() const { return m_firstFrameTime; }
    double peakResidentMegabytes() const;

private:
    QProcess m_process;
    double m_firstFrameTime = 0;
};

} // namespace tarvex::bench
