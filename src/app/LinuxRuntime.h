#pragma once

#include "base/Runtime.h"

#include <optional>

namespace tarvex {

/// The device as a Linux desktop session offers it.
class LinuxRuntime : public Runtime {
    Q_OBJECT

public:
    LinuxRuntime();

    QString systemLanguage() const override;
    void setIdleMode(Settings::IdleMode mode) override;
    void openAddress(const QUrl& address) override;
    void quit() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Brings the screen saver in line with the wanted mode, without waiting for it.
    void updateInhibition();

    bool m_keepAwake = false;
    bool m_awaitsScreenSaver = false;
    std::optional<uint> m_inhibition;
};

} // namespace tarvex
