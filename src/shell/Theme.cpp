/*
 * Puts a theme in force: its values are copied into Settings, the looks are refreshed and its
 * texture atlas is read in the background. The theme number has to be set first, as the values and
 * the atlas path are chosen by it. Code that needs the atlas waits for themeLoaded(), not for
 * switched().
 */
#include "shell/Theme.h"

#include "base/Background.h"
#include "base/Storage.h"
#include "display/Look.h"
#include "display/TextureAtlas.h"

#include <QRandomGenerator>

namespace tarvex {

namespace {

// Both arguments must have one type, so a call that mixes a literal with another colour type names
// T outright.
template <typename T>
T byTheme(T classic, T modern)
{
    return Settings::isClassicTheme() ? classic : modern;
}

void applyThemeSettings()
{
    using namespace Settings;
    themeTopBarColor = byTheme<Rgb>(0x333333, brandVars().mainCorporateColor);
    themeDefaultTextColor = byTheme(0x000001, 0xFFFFFF);
    themeMapListButtonVerticalSpaceCoef = byTheme(1.4, 0.8);
    themeListLabelsColor = byTheme(0x771B56, 0xCFCFCF);
    themeListScrollThumbColor = byTheme(0x990B6A, 0xC71C77);
    themeListBackgroundColor = byTheme(0xE5E1D6, 0x000000);
    themeListBackgroundImage = byTheme(false, true);
    themeListSideBackgroundImage = byTheme(true, false);
    themeListSideSubtitleTextSize = byTheme(18, 17);
    themeListDropdownSelectedItemColor = byTheme(0xFFE7C6, 0xD1CAF9);
    themeDetailLabelsColor = byTheme(0x771B56, 0xCFCFCF);
    themeDetailBkgQuadColor = byTheme(0xFFFFFF, 0x000000);
    themeDetailLeftBkgQuadAlpha = byTheme(0.0, 0.45);
    themeDetailRightBkgQuadAlpha = byTheme(0.75, 0.72);
    // The classic palette is empty, so only the modern theme can refill the colours to draw from.
    themeRainbowPalette = byTheme<QList<Rgb>>({}, {0xD55666, 0xE07B5A, 0xE0A05A, 0xE0BB5A, 0xE0D55A, 0xC6D757, 0x72CA52,
                                                   0x50C5A7, 0x508FC5, 0x5055C5, 0x8750C5, 0xC750B3});
}

} // namespace

int Theme::validThemeNum(int themeNum)
{
    return themeNum == Settings::classicTheme ? Settings::classicTheme : Settings::modernTheme;
}

void Theme::switchTheme(int themeNum)
{
    Settings::themeNum = validThemeNum(themeNum);
    applyThemeSettings();
    Look::refresh();
    // If an atlas file cannot be found, themeLoaded() is emitted inside this call and so before
    // switched().
    loadTextureAtlas();
    emit switched();
}

Rgb Theme::getRandomRainbowColor()
{
    if (m_availableRainbowColors.isEmpty())
        m_availableRainbowColors = Settings::themeRainbowPalette;
    Q_ASSERT(!m_availableRainbowColors.isEmpty());
    // The upper bound is left out: with 12 colours the index runs from 0 to 11.
    const qsizetype drawn = QRandomGenerator::global()->bounded(m_availableRainbowColors.size());
    const Rgb color = m_availableRainbowColors[drawn];
    // Cut before the drawn colour: it and every colour after it leave the copy, and a draw of the first empties it.
    m_availableRainbowColors.resize(drawn);
    return color;
}

void Theme::loadTextureAtlas()
{
    // Theme numbers start at 1, the list of subfolders at 0.
    const QString name = Settings::themeDir + u'/' + Settings::themeSubdirs[Settings::themeNum - 1] + u'/'
                         + Settings::themeListItemTextureAtlas;
    const QString xml = Storage::resolveFile(name + ".xml").value_or(QString());
    const QString picture = Storage::resolveFile(name + ".png").value_or(QString());
    const auto install = [this](const TextureAtlas& atlas) {
        TextureAtlas::setCurrentThemeAtlas(atlas);
        emit themeLoaded();
    };

    closeAndRelease(m_load);
    // With either file missing an empty atlas is installed, and themeLoaded() is still emitted.
    if (xml.isEmpty() || picture.isEmpty())
        return install({});
    m_load = new QObject(this);
    runInBackground(
        m_load, [xml, picture] { return TextureAtlas::read(xml, picture); }, install);
}

} // namespace tarvex
