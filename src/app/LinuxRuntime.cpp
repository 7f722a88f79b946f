/*
 * Links the application to the desktop session: activation and two keys become signals, and the
 * screen saver is held off over D-Bus. setIdleMode() only records what is wanted.
 * updateInhibition() compares that with the inhibition held, and runs again when a reply has
 * brought a new one.
 */
#include "app/LinuxRuntime.h"

#include <QDBusConnection>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>

namespace tarvex {

namespace {

QDBusPendingCall callScreenSaver(const QString& method, const QVariantList& arguments)
{
    const QString service = "org.freedesktop.ScreenSaver";
    QDBusMessage message = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(message);
}

} // namespace

LinuxRuntime::LinuxRuntime()
{
    qGuiApp->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            emit activated();
        else
            emit deactivated();
    });
}

QString LinuxRuntime::systemLanguage() const
{
    // An empty list of languages gives an empty string.
    return QLocale::system().uiLanguages().value(0);
}

void LinuxRuntime::setIdleMode(Settings::IdleMode mode)
{
    m_keepAwake = mode == Settings::IdleMode::KeepAwake;
    updateInhibition();
}

void LinuxRuntime::openAddress(const QUrl& address)
{
    QDesktopServices::openUrl(address);
}

void LinuxRuntime::quit()
{
    QCoreApplication::exit();
}

bool LinuxRuntime::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is installed on the application and sees the events of other objects too.
    // Counting only those sent to a window keeps one key press from being reported again for the
    // items inside it.
    if (event->type() != QEvent::KeyPress || !watched->isWindowType())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat())
        return false;
    if (key->key() == Qt::Key_Back)
        emit backKeyPressed();
    else if (key->key() == Qt::Key_Escape)
        emit escapeKeyPressed();
    // The event is never consumed, so the window still handles the key itself.
    return false;
}

void LinuxRuntime::updateInhibition()
{
    // Nothing is done when the wish and the state agree. While an Inhibit call is under way a
    // change has to wait, because the number needed to release it is not known yet.
    if (m_awaitsScreenSaver || m_keepAwake == m_inhibition.has_value())
        return;
    if (!m_keepAwake) {
        // The number is cleared as it is sent, so it is released only once.
        callScreenSaver("UnInhibit", {*std::exchange(m_inhibition, std::nullopt)});
        return;
    }

    m_awaitsScreenSaver = true;
    auto* watcher = new QDBusPendingCallWatcher(
        callScreenSaver("Inhibit", {Settings::brandVars().appName, "Showing the menu"}), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_awaitsScreenSaver = false;
        // A desktop without a screen saver has nothing to hold off.
        if (const QDBusPendingReply<uint> reply = *watcher; reply.isValid()) {
            m_inhibition = reply.value();
            // The mode may have changed during the wait. If keeping awake was switched off before
            // the reply came, this call releases the inhibition just received.
            updateInhibition();
        }
    });
}

} // namespace tarvex
