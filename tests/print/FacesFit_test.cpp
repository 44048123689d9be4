// Every face of the registry keeps what it prints inside its boxes: each face is drawn
// on blank paper with a full-width sample (every amount box with the widest amount its
// column holds, TINs, dates and codes at their full length, every other text box filled
// to its width, every mark box with its X) and the PDF is read back word by word with
// pdftotext. Each value must stand inside its box, clear of the face's rules, amounts,
// TINs, dates and codes whole; each caption must print all its words inside its own
// box, under no rule; no word may stand over another.

#include <gtest/gtest.h>

#include <QHash>
#include <QLineF>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <cmath>

#include "BoxTable.h"
#include "Boxes1095B.h"
#include "Boxes1095C.h"
#include "Face.h"
#include "FacePainter.h"
#include "FaceRegistry.h"
#include "PdfReportOutput.h"
#include "PdfWords.h"
#include "ReturnForm.h"
#include "ReturnForms.h"

namespace {

// The largest amount an amount box is given, ten digits before the point, as it prints.
const QString kLargestAmount = QStringLiteral("9999999999.99");

// How close a word's letters may come to a rule, in points: data keeps clear of the
// rules beside it by this much and of the rules under or over it by the second; a
// caption may sit closer, but never on a rule.
constexpr qreal kDataClearanceAcross = 3;
constexpr qreal kMarkClearanceAcross = 1.5;
constexpr qreal kDataClearanceDown = 0.5;
// A word box, as the PDF reports it, reaches above the letters by the font's ascent
// slack, and below a capital X by its descent (fractions of the box's height).
constexpr qreal kAscentSlack = 0.18;
constexpr qreal kDescent = 0.2;

QRectF toPoints(const QRectF& twips, QPointF origin)
{
    return QRectF((twips.x() + origin.x()) / 20, (twips.y() + origin.y()) / 20, twips.width() / 20,
                  twips.height() / 20);
}

QLineF toPoints(const QLineF& twips, QPointF origin)
{
    return QLineF((twips.p1() + origin) / 20, (twips.p2() + origin) / 20);
}

// The letters of a word: its box without the ascent slack above them, and for a mark
// (a capital X) without the descent below.
QRectF letters(const PdfWord& word)
{
    const qreal height = word.box.height();
    const qreal below = word.text == QLatin1String("X") ? height * kDescent : 0;
    return word.box.adjusted(0, height * kAscentSlack, 0, -below);
}

// A rule beside a word (across, the rule upright and level with the word) or over or
// under it (down): the gap between the rule's pen and the word's letters, negative when
// the rule crosses them. None when the rule passes by the word's ends.
struct RuleGap {
    bool across = false;
    qreal gap = 0;
};
std::optional<RuleGap> ruleGap(const QLineF& rule, qreal pen, const QRectF& rect)
{
    const QRectF line = QRectF(rule.p1(), rule.p2()).normalized().adjusted(-pen / 2, -pen / 2, pen / 2, pen / 2);
    const bool upright = std::abs(rule.dx()) < std::abs(rule.dy());
    if (upright) {
        if (line.bottom() <= rect.top() || line.top() >= rect.bottom())
            return std::nullopt;
        return RuleGap{true, std::max(line.left() - rect.right(), rect.left() - line.right())};
    }
    if (line.right() <= rect.left() || line.left() >= rect.right())
        return std::nullopt;
    return RuleGap{false, std::max(line.top() - rect.bottom(), rect.top() - line.bottom())};
}

bool overlap(const QRectF& a, const QRectF& b)
{
    const QRectF both = a.intersected(b);
    return both.width() > 0.3 && both.height() > 0.3;
}

// Texts this short (TINs, dates, years, codes) print on one line as they are; longer
// ones (names, addresses) may wrap onto the lines of their box.
constexpr int kShortText = 12;

// What a form's box tables say of a column: the widest amount it holds where it is not
// the largest amount (a minus sign before ten digits where the box takes one, fewer
// digits where a box keeps a limit of its own, as 1095-C line 15), and the length of a
// short text.
struct ColumnWidths {
    QHash<QString, QString> amounts;
    QHash<QString, int> shortTexts;
};

ColumnWidths columnWidths(const QString& formKey)
{
    ColumnWidths widths;
    auto note = [&widths](const BoxTable& table) {
        for (const Box& box : table.boxes()) {
            if (box.Column.isEmpty())
                continue;
            QString text;
            if (box.StoresAsAmount && box.TypedLimit > 3)
                text = QString(box.TypedLimit - 3, QLatin1Char('9')) + QStringLiteral(".99");
            else if (box.Kind == BoxKind::SignedAmount)
                text = QLatin1Char('-') + kLargestAmount;
            if (text.size() > widths.amounts.value(box.Column).size())
                widths.amounts.insert(box.Column, text);
            const bool textKind = !IsAmountKind(box.Kind) && !box.StoresAsAmount && box.Kind != BoxKind::Mark
                && box.Kind != BoxKind::ExclusiveMark;
            if (textKind && box.TypedLimit > 1 && box.TypedLimit <= kShortText)
                widths.shortTexts.insert(box.Column, std::max(widths.shortTexts.value(box.Column), box.TypedLimit));
        }
    };
    if (const ReturnForm* form = ReturnForms::byKey(formKey); form && form->Boxes)
        note(*form->Boxes);
    if (formKey == QLatin1String("1095B")) {
        note(Boxes1095B());
        note(Boxes1095B2());
    } else if (formKey == QLatin1String("1095C")) {
        note(Boxes1095C());
        note(Boxes1095C2());
    }
    return widths;
}

// A TIN, which prints in full.
const QString kTin = QStringLiteral("123-45-6789");

bool holdsTin(const FaceBox& box)
{
    static const QRegularExpression tin(QStringLiteral("^@|(SSN|EIN|TIN|FEDID|FEDIDNO)$"));
    return box.rect.width() >= 400 && box.sources.size() == 1 && tin.match(box.sources.first()).hasMatch();
}

// A full-width value for a box, and whether it must print whole.
struct SampleValue {
    QString text;
    bool whole = false;
};

// A full-width value for each box: amounts the widest their column holds, TINs and
// short texts (dates, years, codes) at their full length and whole, marks an X, other
// texts every line filled with a word of its own made of the box's number and letters.
QList<SampleValue> sampleValues(const Face& face, const FacePainter& painter, const ColumnWidths& widths)
{
    QList<SampleValue> values;
    for (int i = 0; i < face.boxes.size(); ++i) {
        const FaceBox& box = face.boxes[i];
        const QString single = box.sources.size() == 1 ? box.sources.first() : QString();
        if (box.format == BoxFormat::Amount) {
            values.append({widths.amounts.value(single, kLargestAmount), true});
            continue;
        }
        const int perLine = painter.lineCharacters(i);
        if (box.rect.width() < 400 || perLine <= 1) {
            values.append({QStringLiteral("X"), true});
            continue;
        }
        if (holdsTin(box)) {
            values.append({kTin, true});
            continue;
        }
        if (widths.shortTexts.contains(single)) {
            const int length = widths.shortTexts.value(single);
            QString word = QString::number(i) + QLatin1Char('S');
            word = word.size() > length ? QString(length, QLatin1Char('W'))
                                        : word + QString(length - word.size(), QLatin1Char('W'));
            values.append({word, true});
            continue;
        }
        QStringList words;
        for (int line = 0; line < box.lines; ++line) {
            QString word = QStringLiteral("%1%2").arg(i).arg(QChar(u'A' + line));
            word += QString(std::max<qsizetype>(0, perLine - word.size()), QLatin1Char('W'));
            words.append(word.left(perLine));
        }
        values.append({words.join(QLatin1Char(' ')), false});
    }
    return values;
}

struct FaceSample {
    QString name;
    Face face;
    QPointF origin;                 // twips: the body's corner on the sheet
    QList<SampleValue> samples;
    QStringList values;
    QList<QStringList> printed;     // each box's lines as the painter fits them
};

TEST(FacesFit, EveryPrintedValueAndCaptionStaysInsideItsBox)
{
    // Every face a layout of the registry draws, once, with the form it prints.
    QStringList names;
    QHash<QString, QString> formOf;
    for (const FaceLayout& layout : FaceRegistry::standard().layouts()) {
        for (const QString& name : layout.faceNames()) {
            if (!names.contains(name))
                names.append(name);
            formOf.insert(name, layout.formKey);
        }
    }
    QHash<QString, ColumnWidths> widths;
    ASSERT_GT(names.size(), 100);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("faces.pdf"));
    QList<FaceSample> samples;
    {
        PdfReportOutput output(path);
        for (const QString& name : names) {
            QString why;
            std::optional<Face> face = Face::load(name, &why);
            ASSERT_TRUE(face) << name.toStdString() << ": " << why.toStdString();
            const FacePainter painter(*face);
            FaceSample sample;
            sample.name = name;
            sample.face = *face;
            sample.origin = QPointF(face->margins.x(), face->margins.y() + face->gh1);
            const QString formKey = formOf.value(name);
            if (!widths.contains(formKey))
                widths.insert(formKey, columnWidths(formKey));
            sample.samples = sampleValues(*face, painter, widths.value(formKey));
            for (const SampleValue& value : sample.samples)
                sample.values.append(value.text);
            for (int i = 0; i < face->boxes.size(); ++i)
                sample.printed.append(painter.fit(i, sample.values[i]));
            const auto shared = std::make_shared<const FacePainter>(*face);
            const QPointF at = sample.origin;
            const QStringList values = sample.values;
            ASSERT_TRUE(output.addPage({face->pageLayout(), [shared, at, values](QPainter& p) {
                                            shared->paint(p, at, values, FacePaper::Blank);
                                        }}));
            samples.append(sample);
        }
        ASSERT_TRUE(output.finish());
    }
    const PdfText pdf = PdfText::read(path);
    ASSERT_TRUE(pdf.error.isEmpty()) << pdf.error.toStdString();
    ASSERT_EQ(pdf.pages, samples.size());

    for (int page = 0; page < samples.size(); ++page) {
        const FaceSample& sample = samples[page];
        const Face& face = sample.face;
        QList<PdfWord> words;
        for (PdfWord word : pdf.words) {
            if (word.page != page)
                continue;
            // The PDF's ligatures ("ﬁ") read as their letters.
            word.text = word.text.normalized(QString::NormalizationForm_KC);
            words.append(word);
        }
        QStringList faults;
        QSet<int> placed;   // the words accounted for by a box or a caption

        // The word of `text` that no box or caption took yet, among the words that stand
        // within `reach` points of `rect`: a value's nearest its box, a caption's first
        // in reading order inside its box.
        auto take = [&](const QString& text, const QRectF& rect, qreal reach) -> const PdfWord* {
            const QRectF near = rect.adjusted(-reach, -reach, reach, reach);
            const bool reading = reach == 0;
            const PdfWord* best = nullptr;
            int bestIndex = -1;
            qreal bestDistance = 0;
            for (int w = 0; w < words.size(); ++w) {
                if (words[w].text != text || placed.contains(w) || !near.intersects(words[w].box))
                    continue;
                if (reading && !near.contains(words[w].box))
                    continue;
                const QPointF d = reading ? words[w].box.topLeft() - rect.topLeft() : words[w].box.center() - rect.center();
                const qreal dist = reading ? d.y() * 1000 + d.x() : std::hypot(d.x(), d.y());
                if (!best || dist < bestDistance) {
                    best = &words[w];
                    bestIndex = w;
                    bestDistance = dist;
                }
            }
            if (best)
                placed.insert(bestIndex);
            return best;
        };

        // Data: each line in full inside its box, clear of the rules across.
        for (int i = 0; i < face.boxes.size(); ++i) {
            const FaceBox& box = face.boxes[i];
            const QRectF rect = toPoints(box.rect, sample.origin);
            const QString label = QStringLiteral("%1 (%2)").arg(i).arg(box.sources.join(QLatin1Char('+')));
            // Nothing of a value is cut: short texts stand on one line as they are, and the
            // lines of any other hold all its words.
            const QStringList valueWords = sample.values[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const bool cut = sample.samples[i].whole
                ? sample.printed[i] != QStringList{sample.values[i]}
                : sample.printed[i].join(QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts) != valueWords;
            if (cut)
                faults << QStringLiteral("value %1 is cut to %2").arg(label, sample.printed[i].join(QLatin1Char('|')));
            for (const QString& line : sample.printed[i]) {
                const PdfWord* word = take(line, rect, 12);
                if (!word) {
                    faults << QStringLiteral("box %1 does not print %2").arg(label, line);
                    continue;
                }
                if (!rect.adjusted(-0.5, -1.5, 0.5, 1.5).contains(word->box))
                    faults << QStringLiteral("box %1 prints %2 outside it").arg(label, line);
                for (const FaceRule& rule : face.rules) {
                    const QLineF ruled = toPoints(rule.line, sample.origin);
                    const std::optional<RuleGap> near = ruleGap(ruled, rule.pen / 20, letters(*word));
                    const qreal across = line == QLatin1String("X") ? kMarkClearanceAcross : kDataClearanceAcross;
                    if (!near || near->gap >= (near->across ? across : kDataClearanceDown))
                        continue;
                    faults << QStringLiteral("box %1: a rule at %2,%3 %4 %5")
                                  .arg(label)
                                  .arg(ruled.x1(), 0, 'f', 0)
                                  .arg(ruled.y1(), 0, 'f', 0)
                                  .arg(near->gap <= 0 ? QStringLiteral("crosses") : QStringLiteral("touches"), line);
                    break;
                }
            }
        }

        // Captions: every word inside the caption's box, under no rule.
        int caption = 0;
        for (const QList<FaceText>* texts : {&face.texts, &face.copy}) {
            for (const FaceText& text : *texts) {
                const QString label = QStringLiteral("%1 \"%2\"").arg(caption++).arg(text.text.left(40));
                const QRectF rect = toPoints(text.rect, sample.origin).adjusted(-1, -1, 1, 1);
                for (const QString& part : text.text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    const PdfWord* word = take(part, rect, 0);
                    if (!word || !rect.contains(word->box)) {
                        faults << QStringLiteral("caption %1 does not show \"%2\" in its box").arg(label, part);
                        continue;
                    }
                    for (const FaceRule& rule : face.rules) {
                        const std::optional<RuleGap> near = ruleGap(toPoints(rule.line, sample.origin), rule.pen / 20,
                                                                    letters(*word));
                        if (near && near->gap < -0.2) {
                            faults << QStringLiteral("caption %1: a rule crosses \"%2\"").arg(label, part);
                            break;
                        }
                    }
                }
            }
        }

        // No word over another.
        for (int a = 0; a < words.size(); ++a) {
            for (int b = a + 1; b < words.size(); ++b) {
                if (overlap(letters(words[a]), letters(words[b])))
                    faults << QStringLiteral("\"%1\" overlaps \"%2\"").arg(words[a].text, words[b].text);
            }
        }
        EXPECT_TRUE(faults.isEmpty()) << sample.name.toStdString() << ":\n  "
                                      << faults.join(QStringLiteral("\n  ")).toStdString();
    }
}

} // namespace
