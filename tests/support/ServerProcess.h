#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace tarvex::test {

/// The path of one of the build's executables.
QString executable(const QString& name);

/// The real stand-in server, for what must not share a process with it. It is trusted, and ends with this object.
class ServerProcess {
public:
    explicit ServerProcess(const QString& account);
    ~ServerProcess();

    QString address() const { return m_address; }
    QString certificate() const { return m_certificate; }

private:
    QString readLine();

    QTemporaryDir m_state;
    QProcess m_process;
    QString m_address;
    QString m_certificate;
};

} // namespace tarvex::test
