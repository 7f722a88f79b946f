/*
 * Checks how a descriptor file is read and what Settings makes of it. The tests write their JSON
 * through the fixture's load(), look at the descriptor or the error, and pass accepted ones to
 * Settings::reset(). Settings are shared by the whole test program, so the fixture puts the
 * built-in descriptor back afterwards.
 */
#include "config/Descriptor.h"
#include "config/Settings.h"

#include "support/Printers.h"

#include <QTemporaryDir>

namespace tarvex {

namespace {

class DescriptorFile : public testing::Test {
protected:
    void TearDown() override { Settings::reset(Descriptor::builtIn()); }

    // Uses EXPECT, since ASSERT cannot stand in a function that returns a value. The file is
    // closed before it is read, so that its contents have reached it, and the error is cleared so
    // that a message belongs to this load.
    std::optional<Descriptor> load(const QByteArray& contents)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        error.clear();
        return Descriptor::load(path, error);
    }

    QTemporaryDir directory;
    // Built from directory, and so declared after it.
    QString path = directory.filePath("descriptor.json");
    QString error;
};

} // namespace

TEST_F(DescriptorFile, TheIdentifierDecidesVariantPlatformAndResolution)
{
    // The third identifier begins with the whole of the second, yet names another platform. The
    // desktop variant reports "android" as well.
    const struct {
        QByteArray identifier;
        Variant variant;
        const char* platform;
        QSize resolution;
    } cases[] = {
        {"com.tarvex.desktop", Variant::Desktop, "android", {1280, 800}},
        {"com.tarvex.android", Variant::Android, "android", {1280, 800}},
        {"com.tarvex.android.amazon", Variant::Android, "amazon", {1280, 800}},
        {"com.tarvex.blackberry", Variant::Android, "blackberry", {1280, 800}},
        {"com.tarvex.ios", Variant::IOS, "ipad", {1024, 768}},
    };
    for (const auto& [identifier, variant, platform, resolution] : cases) {
        SCOPED_TRACE(identifier.constData());
        const auto descriptor = load(R"({"version": "2.0", "identifier": ")" + identifier + R"("})");
        ASSERT_TRUE(descriptor);
        EXPECT_EQ(descriptor->variant(), variant);
        EXPECT_EQ(descriptor->getCurrentPlatformString(), platform);

        Settings::reset(*descriptor);
        EXPECT_EQ(Settings::appResolution, resolution);
        EXPECT_EQ(Settings::desktopVersion, variant == Variant::Desktop);
        EXPECT_EQ(Settings::iPadVersion, variant == Variant::IOS);
    }
}

TEST_F(DescriptorFile, WhatItLeavesOutComesFromTheBuiltInOne)
{
    // The certificate is named relative to the descriptor's folder, and the data server comes
    // without a scheme. The store pages replace the built-in ones as a whole, while the home page
    // is still the built-in one.
    const auto descriptor = load(R"({"identifier": "venue", "version": "2.0", "brand": "brindel",
        "trustedCertificate": "ca.pem",
        "brands": {"brindel": {"dataServer": "localhost:8443", "storePages": {"ipad": "https://shop.example"}}}})");
    ASSERT_TRUE(descriptor);
    EXPECT_EQ(descriptor->trustedCertificate, directory.filePath("ca.pem"));

    Settings::reset(*descriptor);
    EXPECT_EQ(Settings::businessName, "Brindel");
    EXPECT_EQ(Settings::serverUrl, "https://localhost:8443");
    EXPECT_EQ(Settings::brandVars().updateUrl.keys(), QStringList{"ipad"});
    EXPECT_EQ(Settings::brandVars().homepageUrl, "www.brindel.example");
    EXPECT_EQ(Settings::centralServerUrl, "https://central.tarvex.example");
}

TEST_F(DescriptorFile, ABrokenOneIsRefusedInOneLineThatNamesFileAndFault)
{
    using testing::HasSubstr;
    // Nothing has been written yet, so this is the case of a missing file.
    EXPECT_FALSE(Descriptor::load(path, error));
    EXPECT_THAT(error.toStdString(), HasSubstr(path.toStdString()));

    // The second value is a word that the message must contain. A version given as the number 1 is
    // refused.
    const std::pair<const char*, const char*> cases[] = {
        {"", "not JSON"},
        {"{\n\"identifier\": ", "not JSON"},
        {"[]", "identifier"},
        {R"({"version": "1.0"})", "identifier"},
        {R"({"identifier": "venue", "version": 1})", "version"},
        {R"({"identifier": "venue", "version": "1.0", "brand": "other"})", "brand"},
    };
    for (const auto& [contents, fault] : cases) {
        SCOPED_TRACE(contents);
        EXPECT_FALSE(load(contents));
        EXPECT_THAT(error.toStdString(), AllOf(HasSubstr(path.toStdString()), HasSubstr(fault), Not(HasSubstr("\n"))));
    }
}

} // namespace tarvex
