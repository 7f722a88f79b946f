/*
 * Runs the demo server as a child process and learns its address and certificate from the first
 * two lines it prints, in that order.
 */
#include "support/ServerProcess.h"

#include "net/Transfer.h"

namespace tarvex::test {

QString executable(const QString& name)
{
    return TARVEX_BUILD_DIR "/bin/" + name;
}

ServerProcess::ServerProcess(const QString& account)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(executable("tarvex-demo-server"), {"--account", account, "--state", m_state.path()});
    m_address = readLine();
    m_certificate = readLine().section(u' ', 1);
    Transfer::trustCertificate(m_certificate);
}

ServerProcess::~ServerProcess()
{
    m_process.terminate();
    m_process.waitForFinished();
}

QString ServerProcess::readLine()
{
    // Looks for a buffered line before waiting, because one read may bring both lines and nothing
    // more would follow.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead())
            qFatal("The stand-in server did not start");
    }
    return m_process.readLine().trimmed();
}

} // namespace tarvex::test
