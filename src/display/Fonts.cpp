#include "display/Fonts.h"

#include "config/Settings.h"

#include <QFontDatabase>
#include <QTextLayout>
#include <QThread>

namespace tarvex::Fonts {

namespace {

struct StandIn {
    QLatin1StringView wanted;
    QLatin1StringView family;
    QFont::Weight weight;
};

constexpr StandIn standIns[] = {
    {Settings::themeFont[Settings::classicTheme], "Lato"_L1, QFont::Normal},
    {Settings::themeBoldFont[Settings::classicTheme], "Lato"_L1, QFont::Bold},
    {Settings::themeFont[Settings::modernTheme], "Manrope"_L1, QFont::Normal},
    {Settings::themeBoldFont[Settings::modernTheme], "Manrope"_L1, QFont::ExtraBold},
    {Settings::unicodeFont, "Noto Sans"_L1, QFont::Normal},
};

bool isInstalled(const QString& family)
{
    static const QStringList families = QFontDatabase::families();
    return families.contains(family);
}

/// \a bold matters only for a stand-in of the Unicode font: the font itself has one weight, while its stand-in has a
/// bold face, which keeps headings and prices apart from body text in Chinese, Thai and Russian.
QFont named(const QString& name, bool bold = false)
{
    QFont font;
    QString family = name;
    for (const StandIn& standIn : standIns) {
        if (standIn.wanted == name && !isInstalled(name)) {
            family = standIn.family;
            font.setWeight(bold ? QFont::Bold : standIn.weight);
        }
    }
    font.setFamilies({family, "Noto Sans", "Noto Sans Thai", "Noto Sans CJK SC"});
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

QFont forTheme(int themeNum, bool bold, bool unicode)
{
    if (unicode)
        return named(Settings::unicodeFont, bold);
    const int theme = themeNum == Settings::classicTheme ? Settings::classicTheme : Settings::modernTheme;
    return named(bold ? Settings::themeBoldFont[theme] : Settings::themeFont[theme]);
}

void prepare(QObject* owner)
{
    QThread* thread = QThread::create([] {
        // A word in each script of the built-in languages, which brings in the fallbacks.
        const QString sample = QStringLiteral("Español русский ไทย 中文 0123456789");
        for (const bool bold : {false, true}) {
            for (const QFont& font : {forTheme(Settings::classicTheme, bold, false),
                                      forTheme(Settings::modernTheme, bold, false), forTheme(0, bold, true)}) {
                QTextLayout layout(sample, font);
                layout.beginLayout();
                layout.createLine();
                layout.endLayout();
            }
        }
    });
    // A thread of its own, as the font engines that it makes live as long as their thread.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    QObject::connect(owner, &QObject::destroyed, thread, [thread] { thread->wait(); });
    thread->start(QThread::LowPriority);
}

int unicodeShift()
{
    return isInstalled(Settings::unicodeFont) ? Settings::unicodeFontVerticalOffset : 0;
}

bool hasUnicodeCurrency(const QString& text)
{
    return std::ranges::any_of(Settings::uniFontCurrencies, [&](const QString& sign) { return text.contains(sign); });
}

} // namespace tarvex::Fonts
