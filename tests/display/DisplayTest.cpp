/*
 * Checks four display helpers: where the stage lands on a screen, which markup rich text keeps,
 * whether the fonts have glyphs and weight for sample scripts, and how a tween ends. The first
 * three compare computed results or laid-out glyphs with expectations. The tween test moves time
 * on itself with passTime, so the order of its steps is part of what it checks.
 */
#include "config/Settings.h"
#include "display/Fonts.h"
#include "display/RichText.h"
#include "display/Stage.h"
#include "display/Tween.h"
#include "support/Printers.h"
#include "support/TestApplication.h"

#include <QGlyphRun>
#include <QTextDocumentFragment>
#include <QTextLayout>

namespace tarvex::test {

TEST(Stage, LetterboxesTheDesignOrStretchesIt)
{
    // The design is 1280x800. On 1024x768 the scale is the smaller of 0.8 and 0.96, which gives
    // 1024x640 with 64 pixels above. The single spare pixel of 961x600 is filled, while the three
    // of 960x603 stay outside and their half, 1.5, rounds to 2.
    const std::pair<QSize, QRect> cases[] = {
        {{1024, 768}, {0, 64, 1024, 640}},
        {{961, 600}, {0, 0, 961, 600}},
        {{683, 384}, {35, 0, 614, 384}},
        {{960, 603}, {0, 2, 960, 600}},
    };
    for (const auto& [screen, viewport] : cases)
        EXPECT_EQ(Stage::viewportFor({1280, 800}, screen, Stage::Aspect::Keep), viewport);
    EXPECT_EQ(Stage::viewportFor({1280, 800}, {1024, 600}, Stage::Aspect::Stretch), QRect(0, 0, 1024, 600));
}

TEST(RichText, ShowsWhatWasWrittenAndLoadsNothing)
{
    const std::pair<QString, QString> cases[] = {
        {"Moët & Sons < 20 €", "Moët & Sons < 20 €"},
        {"Caf&eacute; <b>solo", "Café solo"},
        {"one<br/>two", "one\ntwo"},
        {R"(<img src="https://x.example/a.png">a<IMG/SRC=file:///etc/passwd>)", "a"},
        {R"(<a href="https://x.example">link</a>)", "link"},
        {R"html(<p style="background-image: url(https://x.example)">p</p>)html", "p"},
        {R"(<table background="x"><tr><td>cell</td></tr></table>)", "cell"},
        {R"(<font color="red&quot; src=x" face="x">f</font><link rel=stylesheet href=x>)", "f"},
    };
    for (const auto& [html, shown] : cases) {
        const QString filtered = RichText::filter(html);
        EXPECT_EQ(QTextDocumentFragment::fromHtml(filtered).toPlainText().trimmed(), shown);
        EXPECT_FALSE(
            filtered.contains(QRegularExpression("src|href|url|background", QRegularExpression::CaseInsensitiveOption)))
            << filtered.toStdString();
        // A second pass must change nothing, or an ampersand escaped by the first would be escaped
        // again.
        EXPECT_EQ(RichText::filter(filtered), filtered);
    }
    EXPECT_EQ(RichText::filter("<B onclick=x>bold"), "<b>bold</b>");
}

TEST(Fonts, DrawEveryScriptInTheWeightAsked)
{
    const QString samples[] = {"Spätburgunder Größe", "Красное вино", "ไวน์แดง", "红葡萄酒 配餐",
                               "24,00 € 90 zł 900 ₽"};
    for (const bool unicode : {false, true}) {
        for (const bool bold : {false, true}) {
            QFont font = Fonts::forTheme(Settings::modernTheme, bold, unicode);
            font.setPixelSize(20);
            for (const QString& sample : samples) {
                QTextLayout layout(sample, font);
                layout.beginLayout();
                layout.createLine();
                layout.endLayout();
                for (const QGlyphRun& run : layout.glyphRuns()) {
                    const std::string where = (sample + " in " + run.rawFont().familyName()).toStdString();
                    // Glyph 0 is the empty box of a font that lacks the letter.
                    EXPECT_FALSE(run.glyphIndexes().contains(0)) << where;
                    // The weight is compared for the unicode fonts alone; for the others the test
                    // asks just that the glyphs exist.
                    if (unicode) {
                        EXPECT_EQ(run.rawFont().weight() >= QFont::Bold, bold) << where;
                    }
                }
            }
        }
    }
}

TEST(Tween, EndsExactlyAndStopsSilentlyWithItsOwner)
{
    Clip root;
    auto* target = new Clip(&root);
    auto* owner = new Clip(&root);
    int completions = 0;
    Tween(target, 500ms).to("x", 100).delay(100ms).start([&] { ++completions; });
    // This tween is half done at 500 ms when its owner goes, so y stays near 50 and its callback
    // does not run. The other waits 100 ms, ends at 600 ms and gives the one completion.
    Tween(target, 1000ms).to("y", 100).ownedBy(owner).start([&] { ++completions; });

    passTime(100ms);
    EXPECT_EQ(target->x(), 0);
    passTime(400ms);
    owner->dispose();
    passTime(1s);
    EXPECT_EQ(target->x(), 100);
    EXPECT_NEAR(target->y(), 50, 2);
    EXPECT_EQ(completions, 1);
}

} // namespace tarvex::test
