/*
 * Designs a bottle's label and paints it as a flat picture. Label::designed draws the inks from
 * the title, and the layout, lettering and emblem from the house. paintLabel sets up a canvas 100
 * units wide and lays down the ground before the emblem and the words, which go into strips
 * measured as shares of the height. Text passes through brokenIntoLines and blockOf inside
 * writeFitted, which keeps the line count that fits best.
 */
#include "painter/drinks/Label.h"

#include "painter/Colour.h"
#include "painter/Lettering.h"
#include "painter/Random.h"

#include <array>

namespace tarvex::paint::drinks {

namespace {

// A label is laid out 100 wide around x = 0. Its sides curve away from the eye, so the words keep to the middle.
constexpr double labelWidth = 100;
constexpr double wordsWidth = 70;

// The first eight sets open with a pale colour followed by a dark one, the last four the other way
// round. The title picks the set, so adding or moving one can change the inks of existing labels.
const std::array<Inks, 12> labelInks{{
    {0xF4ECD8, 0x2A2019, 0x8E1F2F},
    {0xF8F4EA, 0x1F1F24, 0xA9853C},
    {0xEFE3C6, 0x3B2616, 0x9A5B25},
    {0xFAF8F2, 0x1C2B45, 0x3C6290},
    {0xF1EBDA, 0x22352A, 0x5F7A45},
    {0xF7EEE4, 0x4A1626, 0xB5654F},
    {0xF5F0E1, 0x26201C, 0xB7452B},
    {0xECE6DA, 0x33283A, 0x74507A},
    {0x1B1A1C, 0xF1E6CB, 0xCBA552},
    {0x17263F, 0xF3ECDA, 0xD3B268},
    {0x5A1526, 0xF7EBD3, 0xDDB86C},
    {0x1D392F, 0xF1EAD2, 0xCDB070},
}};

/// `text` in `count` lines of about the same length, or in fewer when it has too few words.
QStringList brokenIntoLines(const QString& text, int count)
{
    // A word opens a new line when more than half of it would pass the share of the lines so far.
    // For "Clos de la Roche" in 2 lines the share is 8: "la" starts at 8 and has its middle at 9,
    // so the lines become "Clos de" and "la Roche".
    const double share = double(text.size()) / count;
    QStringList lines{{}};
    qsizetype written = 0;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        if (written > 0 && double(written) + double(word.size()) / 2 > share * double(lines.size()))
            lines.append(QString());
        lines.last() += word + ' ';
        written += word.size() + 1;
    }
    return lines;
}

QPainterPath blockOf(const QStringList& lines, const Type& type)
{
    QPainterPath block;
    block.setFillRule(Qt::WindingFill);
    // Centres the block on y = 0 with lines one type size apart. A single line has its baseline at
    // 0.3 of the size, two have theirs at -0.2 and 0.8.
    double baseline = type.size * (0.8 - double(lines.size()) / 2);
    for (const QString& line : lines) {
        block.addPath(outlineOf(line.trimmed(), type).translated(0, baseline));
        baseline += type.size;
    }
    return block;
}

/// Writes `text` in the middle of `box`, in as many lines as let it come closest to the size of `type`.
void writeFitted(Canvas& canvas, const QString& text, const Type& type, const QRectF& box, const QColor& ink)
{
    constexpr double wellFitting = 0.85;
    if (text.isEmpty())
        return;
    QPainterPath letters;
    double scale = 0;
    // Tries more lines until the block needs little shrinking. Text 140 wide at size 12 fits a box
    // of 70 by 28 at 0.5 on one line; split evenly in two it fits at about 1.0, which ends the
    // loop.
    for (int count = 1; count <= 4 && scale < wellFitting; ++count) {
        const QStringList lines = brokenIntoLines(text, count);
        const QPainterPath block = blockOf(lines, type);
        const double fit = std::min(
            {1.0, box.width() / block.controlPointRect().width(), box.height() / (type.size * double(lines.size()))});
        // Strictly greater, so that a count which gains nothing leaves the block with fewer lines
        // in place.
        if (fit > scale) {
            letters = block;
            scale = fit;
        }
    }
    canvas.save();
    canvas.translate(box.center());
    canvas.scale(scale, scale);
    // Printed twice, a hair apart, so that the thin strokes survive in a thumbnail.
    const QPointF hair = QPointF(0.007, 0.005) * type.size;
    canvas.fillPath(letters.translated(-hair), ink);
    canvas.fillPath(letters.translated(hair), ink);
    canvas.restore();
}

void paintLabelGround(Canvas& canvas, const Label& label, const QRectF& paper)
{
    const QColor& accent = label.inks.accent;
    switch (label.layout) {
    case Label::Layout::Framed:
        canvas.setPen(QPen(accent, 0.9));
        canvas.drawRect(paper.adjusted(6, 3.5, -6, -3.5));
        canvas.setPen(QPen(accent, 0.3));
        canvas.drawRect(paper.adjusted(7.8, 5.3, -7.8, -5.3));
        break;
    case Label::Layout::Banded:
        canvas.fillRect(QRectF(paper.left(), 0, labelWidth, 4), accent);
        canvas.fillRect(QRectF(paper.left(), 5, labelWidth, 0.5), accent);
        canvas.fillRect(QRectF(paper.left(), paper.bottom() - 5.5, labelWidth, 0.5), accent);
        canvas.fillRect(QRectF(paper.left(), paper.bottom() - 4, labelWidth, 4), accent);
        break;
    case Label::Layout::Plain:
        canvas.fillRect(QRectF(paper.left(), paper.bottom() - 2, labelWidth, 2), accent);
        break;
    case Label::Layout::Pictorial: {
        // Seeded with the title, so the landscape goes with the drink and not with the house.
        Random random(label.title);
        paintLandscape(canvas, {paper.left(), 0, labelWidth, paper.height() * 0.4}, label.inks, random);
        break;
    }
    }
}

} // namespace

Label Label::designed(const QString& house, QString title, QString subtitle, QString vintage)
{
    // Has to read the title before it is moved into the label below.
    const Inks inks = Random(title).pick(labelInks);
    // The three draws run in the order written, so moving or adding one changes the design a house
    // gets.
    Random random(house);
    return {.house = house,
            .title = std::move(title),
            .subtitle = std::move(subtitle),
            .vintage = std::move(vintage),
            .inks = inks,
            .layout = Layout(random.below(4)),
            .lettering = Lettering(random.below(3)),
            .emblem = Emblem(random.below(emblemCount))};
}

QImage paintLabel(const Label& label, QSize size)
{
    QImage image = blankImage(size, label.inks.paper);
    Canvas canvas(image);
    canvas.translate(size.width() / 2.0, 0);
    canvas.scale(size.width() / labelWidth, size.width() / labelWidth);
    // The height in label units: a picture of 300 by 400 pixels is scaled by 3 and is 133.3 high,
    // which puts the title strip between 56.7 and 94.
    const double height = labelWidth * size.height() / size.width();
    const auto strip = [height](double from, double to) {
        return QRectF(-wordsWidth / 2, from * height, wordsWidth, (to - from) * height);
    };

    paintLabelGround(canvas, label, {-labelWidth / 2, 0, labelWidth, height});
    // The landscape already fills the upper 0.4 of the label, where the emblem would stand.
    if (label.layout != Label::Layout::Pictorial)
        paintEmblem(canvas, label.emblem, strip(0.1, 0.39), label.inks, label.house);

    const QRectF titleBox = strip(0.425, 0.705);
    if (label.lettering == Label::Lettering::Capitals) {
        writeFitted(canvas, label.title.toUpper(), {.size = 12, .tracking = 0.06}, titleBox, label.inks.text);
    } else {
        const Face face = label.lettering == Label::Lettering::Italic ? Face::Italic : Face::Roman;
        writeFitted(canvas, label.title, {.size = 16, .face = face}, titleBox, label.inks.text);
    }
    canvas.fillRect(QRectF(-7, 0.735 * height, 14, 0.4), label.inks.accent);
    writeFitted(canvas, label.subtitle.toUpper(), {.size = 4.8, .tracking = 0.16}, strip(0.76, 0.83), label.inks.text);
    writeFitted(canvas, label.vintage, {.size = 8.5, .tracking = 0.1}, strip(0.82, 0.92), label.inks.accent);
    return image;
}

} // namespace tarvex::paint::drinks
