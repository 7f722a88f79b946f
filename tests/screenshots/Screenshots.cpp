/*
 * Sets up the tablet and saves the pictures for the screenshot tests, which run for each pair of
 * theme and variant. Both functions take the round from GetParam, and the environment supplies
 * brand, language and target directory.
 */
#include "screenshots/Screenshots.h"

namespace tarvex::test {

test::Setup Screenshots::tablet()
{
    return {.variant = std::get<1>(GetParam()),
            .theme = std::get<0>(GetParam()),
            .brand = qgetenv("TARVEX_SHOT_BRAND") == "brindel" ? Branding::BRINDEL : Branding::TARVEX,
            .systemLanguage = qEnvironmentVariable("TARVEX_SHOT_LANGUAGE", "en")};
}

void Screenshots::shoot(const Guest& guest, const QString& name)
{
    // Themes count from 1, the table of their names from 0.
    const QString theme = Settings::themeSubdirs[std::get<0>(GetParam()) - 1];
    const QString file = QString("%1-%2-%3.png").arg(name, theme).arg(Settings::appResolution.width());
    EXPECT_TRUE(guest.screenshot().save(QDir(qEnvironmentVariable("TARVEX_SHOT_DIR")).filePath(file)));
}

INSTANTIATE_TEST_SUITE_P(, Screenshots,
                         testing::Combine(testing::Values(Settings::modernTheme, Settings::classicTheme),
                                          testing::Values("android", "ios")),
                         [](const auto& round) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, hence the underscore between theme and variant.
                             return QString(Settings::themeSubdirs[std::get<0>(round.param) - 1]).toStdString() + '_'
                                    + std::get<1>(round.param);
                         });

} // namespace tarvex::test
