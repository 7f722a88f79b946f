/*
 * Builds the application's descriptor from JSON in layers. The built-in resource is read first,
 * and load() lays a file over it, so a file need only give what differs, apart from its identifier
 * and version, which are required each time. The platform questions are then answered from the
 * identifier alone, by looking for lower-case words in it.
 */
#include "config/Descriptor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace tarvex {

namespace {

// The position of a key is the value of its Branding: "tarvex" is 0 and "brindel" 1. A new brand
// must take the same place in both, and needs its entry in the descriptor's brands.
const QStringList brandKeys{"tarvex", "brindel"};

void readAddresses(const QJsonObject& json, Descriptor::BrandAddresses& addresses)
{
    // The present value is the default, so a member that is missing or not a text leaves it
    // unchanged.
    addresses.dataServer = json["dataServer"].toString(addresses.dataServer);
    addresses.homepage = json["homepage"].toString(addresses.homepage);
    if (!json.contains("storePages"))
        return;
    // Store pages are replaced as a whole and not merged: a file that names one platform drops the
    // pages of the others.
    addresses.storePages.clear();
    const QJsonObject pages = json["storePages"].toObject();
    for (const QString& platform : pages.keys())
        addresses.storePages.insert(platform, pages[platform].toString());
}

/// Lays the file over \a descriptor. Returns what is wrong with the file, or nothing.
std::optional<QString> readInto(Descriptor& descriptor, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    QJsonParseError parsing;
    const QJsonObject json = QJsonDocument::fromJson(file.readAll(), &parsing).object();
    if (parsing.error != QJsonParseError::NoError)
        return "not JSON (" + parsing.errorString() + ")";

    // No default is given here, so a missing member clears the earlier layer's value and the check
    // below refuses the file. JSON that is valid but no object ends there too.
    descriptor.identifier = json["identifier"].toString();
    descriptor.version = json["version"].toString();
    if (descriptor.identifier.isEmpty() || descriptor.version.isEmpty())
        return R"("identifier" and "version" must be given as texts)";

    if (json.contains("brand")) {
        // The match is exact, including case. A value that is not a text reads as empty and is
        // refused.
        const qsizetype brand = brandKeys.indexOf(json["brand"].toString());
        if (brand < 0)
            return R"("brand" must be one of: )" + brandKeys.join(", ");
        descriptor.brand = static_cast<Branding>(brand);
    }
    descriptor.runtime = json["runtime"].toString(descriptor.runtime);
    descriptor.centralServer = json["centralServer"].toString(descriptor.centralServer);
    // A brand that the file leaves out reads as an empty object, which changes nothing.
    for (qsizetype brand = 0; brand < brandKeys.size(); ++brand)
        readAddresses(json["brands"][brandKeys[brand]].toObject(), descriptor.brands.at(brand));

    // A relative name counts from the descriptor's own directory, not the working directory. An
    // absolute one stays as it is.
    if (const QString certificate = json["trustedCertificate"].toString(); !certificate.isEmpty())
        descriptor.trustedCertificate = QFileInfo(path).dir().absoluteFilePath(certificate);
    return std::nullopt;
}

} // namespace

Descriptor Descriptor::builtIn()
{
    Descriptor descriptor;
    // Without this layer there is nothing to fall back on, so the program ends here.
    if (const auto fault = readInto(descriptor, ":/config/descriptor.json"))
        qFatal("The built-in descriptor is broken: %s", qPrintable(*fault));
    return descriptor;
}

std::optional<Descriptor> Descriptor::load(const QString& path, QString& error)
{
    Descriptor descriptor = builtIn();
    // A fault may leave the descriptor half changed. It is a local copy and is dropped, so the
    // caller sees either a complete descriptor or none.
    if (const auto fault = readInto(descriptor, path)) {
        error = "cannot use the descriptor " + path + ": " + *fault;
        return std::nullopt;
    }
    return descriptor;
}

Variant Descriptor::variant() const
{
    if (identifier.contains("ios"))
        return Variant::IOS;
    // Amazon and BlackBerry builds count as Android here and are told apart only by
    // getCurrentPlatformString().
    if (identifier.contains("android") || identifier.contains("amazon") || identifier.contains("blackberry"))
        return Variant::Android;
    return Variant::Desktop;
}

QString Descriptor::getCurrentPlatformString() const
{
    if (variant() == Variant::IOS)
        return "ipad";
    for (const char* store : {"blackberry", "amazon"}) {
        if (identifier.contains(store))
            return store;
    }
    // Desktop gets this answer too, not only Android.
    return "android";
}

} // namespace tarvex
