/*
 * Puts together the form fields of the splash screen's two requests and judges the answer to the
 * version request. It keeps no state: the outcome depends on the descriptor, the settings and the
 * arguments.
 */
#include "screens/splash/CentralRequests.h"

#include "config/Descriptor.h"
#include "config/LooseValue.h"
#include "config/Settings.h"

namespace tarvex {

FormFields versionRequest(const Descriptor& descriptor)
{
    return {{"query", "app"}, {"os", descriptor.getCurrentPlatformString()}};
}

FormFields assetListRequest(const Descriptor& descriptor, const std::optional<QString>& fromVersion)
{
    FormFields request{{"query", "def"}, {"osdir", descriptor.variant() == Variant::IOS ? "ios" : "android"}};
    // The brand is tested first, so a BRINDEL build on amazon sends "brindel" and not "alt".
    if (descriptor.brand == Branding::BRINDEL)
        request.set("altdir", "brindel");
    else if (descriptor.getCurrentPlatformString() == "amazon")
        request.set("altdir", "alt");
    if (Settings::enableHdVideo)
        request.set("video", "hd");
    if (fromVersion)
        request.set("fromver", *fromVersion);
    return request;
}

Update updateFor(const QJsonObject& versionAnswer, const QString& appVersion)
{
    if (toText(versionAnswer["latver"]) <= appVersion)
        return Update::None;
    // With 2.1 installed and latver 2.3, a reqver of 2.2 makes the update required, one of 2.0
    // recommended.
    return toText(versionAnswer["reqver"]) > appVersion ? Update::Required : Update::Recommended;
}

} // namespace tarvex
