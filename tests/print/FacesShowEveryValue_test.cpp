// Every face of the registry prints each value it is given whole, in its own box and
// nowhere else: one row per print table gets a different value in every column its
// faces read, each as wide as the form's screen lets it be typed (an amount with ten
// digits before the point, a state number of fifteen characters, a name of forty), and
// each face is drawn through its layout and read back from the PDF word by word. On
// blank paper each box that stands in a numbered cell stands in the one whose number the
// form's screen gives its column.

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

#include "BoxTable.h"
#include "Face.h"
#include "FaceCells.h"
#include "FaceRegistry.h"
#include "PayerDataFile.h"
#include "PdfReportOutput.h"
#include "PdfWords.h"
#include "PrintAmount.h"
#include "ReportAlignment.h"
#include "ReportEngine.h"
#include "ReturnForm.h"
#include "ReturnForms.h"
#include "SchemaRegistry.h"

namespace {

// The widest text a column is given where no box of the form's screen types it.
constexpr int kWidestUntyped = 40;

// The box of the form's screen bound to a column; null when there is none.
const Box* screenBox(const QString& formKey, const QString& column)
{
    const ReturnForm* form = ReturnForms::byKey(formKey);
    return form && form->Boxes ? form->Boxes->boxForColumn(column) : nullptr;
}

// The number a screen gives a box where the paper form it prints on numbers that box
// otherwise: the 1099-OID screen numbers its state lines' boxes 10 to 12, the 2015 form
// they print on 11 to 13.
QString printedNumber(const QString& formKey, const Box& box)
{
    if (formKey == QLatin1String("1099OID")) {
        static const QHash<QString, QString> oid{{"10", "11"}, {"11", "12"}, {"12", "13"}};
        if (box.Column.startsWith(QLatin1String("STATE"), Qt::CaseInsensitive))
            return oid.value(box.Number, box.Number);
    }
    return box.Number;
}

// Words of about five characters, each naming its column, filling `width` characters.
QString wordsOf(int serial, int width)
{
    if (width <= 1)
        return QStringLiteral("X");
    // Short codes: two or three letters of their own.
    if (width <= 3) {
        QString code;
        for (int n = serial; code.size() < width; n /= 26)
            code.prepend(QChar(u'A' + n % 26));
        return code;
    }
    QStringList words;
    int used = 0;
    for (int part = 0; used < width; ++part) {
        QString word = QStringLiteral("%1%2").arg(serial).arg(QChar(u'a' + part % 26));
        word += QString(std::max<qsizetype>(0, 5 - word.size()), QLatin1Char('w'));
        const int room = width - used - (words.isEmpty() ? 0 : 1);
        if (room < 2)
            break;
        words.append(word.left(room));
        used += int(words.last().size()) + (words.size() > 1 ? 1 : 0);
    }
    return words.join(QLatin1Char(' '));
}

// What one page shows: a face drawn from a layout, where its body stands, and the
// words each box must print.
struct DrawnFace {
    QString name;
    QString formKey;
    Face face;
    QPointF origin;                  // twips on the sheet
    bool blank = false;
    QList<QStringList> expected;     // per box
};

class FacesShowEveryValue : public PayerDataFile {
protected:
    void SetUp() override
    {
        PayerDataFile::SetUp();
        pdfPath = inProgramFolder(QStringLiteral("faces.pdf"));
    }

    // The value a column of a print table is given, the same wherever a face reads it.
    QString valueFor(const FaceLayout& layout, const QString& source, bool amount)
    {
        const QString key = layout.table.toUpper() + u'|' + source.toUpper();
        if (values.contains(key))
            return values.value(key);
        const int serial = ++serials;
        const SchemaTable* table = SchemaRegistry::instance().table(layout.table);
        const FieldDef* field = table ? table->Def.Field(source) : nullptr;
        const Box* box = screenBox(layout.formKey, source);
        QString value;
        if (field && field->Type == JetType::Date) {
            value = QStringLiteral("%1/%2/2015").arg(1 + serial % 12, 2, 10, QLatin1Char('0')).arg(1 + serial % 28, 2, 10,
                                                                                                  QLatin1Char('0'));
        } else if (field && field->Type != JetType::Text) {
            value = QString::number(100 + serial);
        } else if (amount) {
            // Ten digits before the point where the column holds them.
            const int digits = std::min(10, (field ? field->Size : 13) - 3);
            const qint64 dollars = qint64(std::pow(10, digits - 1)) + qint64(serial) * 7919;
            value = QString::number(dollars) + QStringLiteral(".%1").arg(serial % 100, 2, 10, QLatin1Char('0'));
        } else {
            const int typed = !box ? 0 : box->TypedLimit > 0 ? box->TypedLimit
                                         : box->TypedLimit == kNoTypingLimit ? 0 : box->MaxLength;
            int width = typed > 0 ? typed : kWidestUntyped;
            if (field && field->Size > 0)
                width = std::min(width, field->Size);
            value = wordsOf(serial, width);
        }
        values.insert(key, value);
        rowsByTable[layout.table].insert(field ? field->Name : source, value);
        return value;
    }

    // The words each box of the face prints for the staged row.
    QList<QStringList> expectedWords(const FaceLayout& layout, const Face& face)
    {
        QList<QStringList> expected;
        for (const FaceBox& box : face.boxes) {
            QStringList parts;
            for (const QString& source : box.sources) {
                QString value;
                if (source == QLatin1String("@recipientTin")) {
                    value = QStringLiteral("123-45-6789");
                    rowsByTable[layout.table].insert(layout.recipientTin, value);
                    rowsByTable[layout.table].insert(layout.recipientMask, QStringLiteral("***-**-6789"));
                } else if (source == QLatin1String("@payerTin")) {
                    value = QStringLiteral("12-3456789");
                    rowsByTable[layout.table].insert(layout.payerTin, value);
                } else {
                    value = valueFor(layout, source, box.format == BoxFormat::Amount);
                }
                parts.append(value);
            }
            QString shown = parts.join(QLatin1Char(' '));
            if (box.format == BoxFormat::Amount)
                shown = PrintedAmount(shown, QString());
            expected.append(shown.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        }
        return expected;
    }

    // Every face a form layout draws, once: from its blank-paper layout where it has one.
    QList<std::pair<const FaceLayout*, QString>> facesToDraw() const
    {
        QList<std::pair<const FaceLayout*, QString>> chosen;
        QHash<QString, qsizetype> at;
        for (const FaceLayout& layout : FaceRegistry::standard().layouts()) {
            if (layout.arrangement == Arrangement::Listing || layout.formKey.isEmpty())
                continue;
            for (const QString& name : layout.faceNames()) {
                if (!at.contains(name)) {
                    at.insert(name, chosen.size());
                    chosen.append({&layout, name});
                } else if (layout.paper == FacePaper::Blank && chosen[at.value(name)].first->paper != FacePaper::Blank) {
                    chosen[at.value(name)].first = &layout;
                }
            }
        }
        return chosen;
    }

    QString pdfPath;
    QHash<QString, QString> values;                 // table|column -> value
    QHash<QString, QVariantMap> rowsByTable;
    int serials = 0;
};

// Where a face's body stands on the sheet its layout draws, with no alignment set.
QPointF bodyOrigin(const FaceLayout& layout, const QString& name, const Face& first, const Face& face)
{
    if (layout.arrangement == Arrangement::Slots) {
        for (const FaceSlot& slot : layout.slots) {
            if (slot.face == name)
                return first.margins + slot.origin;
        }
    }
    return first.margins + QPointF(0, face.gh1);
}

// The words of a page whose middle lies inside a rect of twips, in reading order.
QStringList wordsInside(const PdfText& pdf, int page, const QRectF& twips)
{
    const QRectF points(twips.x() / 20 - 0.5, twips.y() / 20 - 0.5, twips.width() / 20 + 1, twips.height() / 20 + 1);
    QList<PdfWord> found;
    for (const PdfWord& word : pdf.words) {
        if (word.page == page && points.contains(word.box.center()))
            found.append(word);
    }
    std::sort(found.begin(), found.end(), [](const PdfWord& a, const PdfWord& b) {
        if (std::abs(a.box.center().y() - b.box.center().y()) > a.box.height() / 2)
            return a.box.center().y() < b.box.center().y();
        return a.box.left() < b.box.left();
    });
    QStringList texts;
    for (const PdfWord& word : found)
        texts.append(word.text);
    return texts;
}

TEST_F(FacesShowEveryValue, EachValueWholeInItsOwnBoxAndEachBoxInTheCellOfItsNumber)
{
    QList<DrawnFace> drawn;
    QList<const FaceLayout*> layouts;
    for (const auto& [layout, name] : facesToDraw()) {
        QString why;
        const std::optional<Face> face = Face::load(name, &why);
        ASSERT_TRUE(face) << name.toStdString() << ": " << why.toStdString();
        const std::optional<Face> first = Face::load(layout->faceNames().first());
        ASSERT_TRUE(first);
        DrawnFace page;
        page.name = name;
        page.formKey = layout->formKey;
        page.face = *face;
        page.origin = bodyOrigin(*layout, name, *first, *face);
        page.blank = layout->paper == FacePaper::Blank;
        page.expected = expectedWords(*layout, *face);
        drawn.append(page);
        layouts.append(layout);
    }
    ASSERT_GT(drawn.size(), 100);

    // One row in each print table, and the query each layout reads over it.
    for (auto table = rowsByTable.cbegin(); table != rowsByTable.cend(); ++table) {
        exec(QStringLiteral("DELETE FROM [") + table.key() + u']');
        insertRow(table.key(), table.value());
    }
    QSet<QString> queries;
    for (const FaceLayout* layout : layouts) {
        if (layout->source.compare(layout->table, Qt::CaseInsensitive) == 0 || queries.contains(layout->source))
            continue;
        queries.insert(layout->source);
        exec(QStringLiteral("DROP VIEW IF EXISTS [") + layout->source + u']');
        exec(QStringLiteral("CREATE VIEW [") + layout->source + QStringLiteral("] AS SELECT * FROM [") + layout->table
             + u']');
    }

    // Each face on a page of its own: a layout drawing several faces draws them on one
    // sheet, so its sheet serves each of its faces in turn.
    ReportEngine engine(db, prompter);
    QList<int> pageOf;
    {
        PdfReportOutput output(pdfPath);
        for (int i = 0; i < drawn.size(); ++i) {
            const ReportResult result = engine.render(*layouts[i], ReportFolder::Forms1, ReportAlignment(), output);
            ASSERT_TRUE(result.produced()) << layouts[i]->fileName.toStdString() << ": " << result.error.text.toStdString();
            ASSERT_EQ(result.pages, 1) << layouts[i]->fileName.toStdString();
            pageOf.append(output.pages() - 1);
        }
        ASSERT_TRUE(output.finish());
    }
    const PdfText pdf = PdfText::read(pdfPath);
    ASSERT_TRUE(pdf.error.isEmpty()) << pdf.error.toStdString();

    for (int i = 0; i < drawn.size(); ++i) {
        const DrawnFace& page = drawn[i];
        QStringList faults;
        for (int b = 0; b < page.face.boxes.size(); ++b) {
            const FaceBox& box = page.face.boxes[b];
            const QString label = box.sources.join(QLatin1Char('+'));
            const QStringList shown = wordsInside(pdf, pageOf[i], box.rect.translated(page.origin));
            if (shown != page.expected[b])
                faults << QStringLiteral("%1 prints \"%2\" for \"%3\"")
                              .arg(label, shown.join(QLatin1Char(' ')), page.expected[b].join(QLatin1Char(' ')));
            if (!page.blank)
                continue;
            QSet<QString> numbers;
            for (const QString& source : box.sources) {
                if (const Box* typed = screenBox(page.formKey, source); typed && !typed->Number.isEmpty())
                    numbers.insert(printedNumber(page.formKey, *typed));
            }
            if (numbers.size() > 1)
                faults << QStringLiteral("%1 joins the columns of boxes %2").arg(label, QStringList(numbers.values()).join(u','));
            const QString cell = cellNumber(page.face, box);
            if (numbers.size() == 1 && !cell.isEmpty() && !sameBoxNumber(cell, *numbers.cbegin()))
                faults << QStringLiteral("%1 (box %2) stands in the cell of box %3")
                              .arg(label, *numbers.cbegin(), cell);
        }
        EXPECT_TRUE(faults.isEmpty()) << page.name.toStdString() << " (" << layouts[i]->fileName.toStdString() << "):\n  "
                                      << faults.join(QStringLiteral("\n  ")).toStdString();
    }
}

} // namespace
