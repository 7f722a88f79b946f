/*
 * Starts an executable with Qt's render loop logging switched on, and blocks in the constructor
 * until standard error tells of a drawn frame. The time until then is kept, while the process runs
 * on so that its peak memory can still be read. The destructor kills it and waits for its end.
 */
#include "application/Launch.h"

#include "shell/Debug.h"

#include <QElapsedTimer>
#include <QRegularExpression>

namespace tarvex::bench {

Launch::Launch(const QString& executable, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    m_process.setProcessEnvironment(environment);
    m_process.setReadChannel(QProcess::StandardError);

    // The render thread also logs a first pass that draws nothing. The interface thread waits for the real frame.
    const QRegularExpression drawnFrame(R"(\[gui thread\] (Frame prepared|syncAndRender: frame rendered))");
    QElapsedTimer timer;
    timer.start();
    m_process.start(executable, arguments);
    // The whole log is matched again after each read, as a message may arrive in two pieces.
    for (QByteArray log; !drawnFrame.match(log).hasMatch(); log += m_process.readAll()) {
        if (!m_process.waitForReadyRead())
            qFatal("%s drew no frame: %s", qPrintable(executable), log.constData());
    }
    m_firstFrameTime = static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

Launch::~Launch()
{
    m_process.kill();
    m_process.waitForFinished();
}

double Launch::peakResidentMegabytes() const
{
    return Debug::peakResidentMegabytes(m_process.processId());
}

} // namespace tarvex::bench
