#pragma once

#include "config/Branding.h"

#include <array>

namespace tarvex {

enum class Variant { Desktop, Android, IOS };

/// What a deployment decides: which variant and brand run, and which servers they talk to.
struct Descriptor {
    struct BrandAddresses {
        QString dataServer;
        QString homepage;
        QHash<QString, QString> storePages;
    };

    QString identifier;
    QString version;
    /// Begins with three letters for the operating system: "LNX", "AND", "IOS", "WIN" or "MAC".
    QString runtime;
    Branding brand = Branding::TARVEX;
    QString centralServer;
    /// Indexed by Branding.
    std::array<BrandAddresses, 2> brands;
    /// The path of one more PEM certificate to trust, or empty.
    QString trustedCertificate;

    static Descriptor builtIn();

    /// The file must give identifier and version; whatever else it leaves out is taken from the built-in descriptor.
    /// Gives nothing, and one line in \a error, when the file cannot serve.
    static std::optional<Descriptor> load(const QString& path, QString& error);

    Variant variant() const;

    /// "ipad", "blackberry", "amazon" or "android": the platform's name for the central server and the stores.
    QString getCurrentPlatformString() const;
};

} // namespace tarvex
