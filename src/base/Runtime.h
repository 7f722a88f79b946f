#pragma once

#include "config/Settings.h"

#include <QObject>

class QUrl;

namespace tarvex {

/// What the application needs of the device that it runs on.
class Runtime : public QObject {
    Q_OBJECT

public:
    /// A language tag such as "pt-BR".
    virtual QString systemLanguage() const = 0;
    virtual void setIdleMode(Settings::IdleMode mode) = 0;
    /// Opens an address outside the application.
    virtual void openAddress(const QUrl& address) = 0;
    virtual void quit() = 0;

signals:
    void activated();
    void deactivated();
    void backKeyPressed();
    void escapeKeyPressed();
};

} // namespace tarvex
