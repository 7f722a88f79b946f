#pragma once

#include "base/Runtime.h"

#include <QUrl>

namespace tarvex::test {

/// A device that only takes note. Tests emit its signals.
struct TestRuntime : Runtime {
    QString systemLanguage() const override { return language; }
    void setIdleMode(Settings::IdleMode mode) override { idleMode = mode; }
    void openAddress(const QUrl& address) override { opened.append(address); }
    void quit() override { hasQuit = true; }

    QString language = "en";
    Settings::IdleMode idleMode = Settings::IdleMode::Normal;
    QList<QUrl> opened;
    bool hasQuit = false;
};

} // namespace tarvex::test
