#include <gtest/gtest.h>

#include <QPageSize>

#include <algorithm>

#include "Face.h"
#include "FacePainter.h"
#include "FaceRegistry.h"
#include "SchemaRegistry.h"

namespace {

// The layout names the print jobs run for 1099-MISC, W-2, W-3 and the 1096.
const char* const kNamedLayouts[] = {
    "rpt99misc_a_pre.rpt", "rpt99misc_b_pre.rpt", "rpt99misc_c_pre.rpt", "rpt99misc_b_lazer.rpt",
    "rpt99misc_c_lazer.rpt", "rpt99misc_1_lazer.rpt", "rpt99misc_2_lazer.rpt", "rpt99misc_b2_lazer.rpt",
    "rptw2apre.rpt", "rptw2bpre.rpt", "rptw2cpre.rpt", "rptw2_ssa.rpt", "rptw2blazer.rpt", "rptw2clazer.rpt",
    "rptw2dlazer.rpt", "rptw21lazer.rpt", "rptw22lazer.rpt", "rptw23horpre.rpt", "rptw23horlazer.rpt",
    "rptw24horpre.rpt", "rptw24horlazer.rpt", "rptw24vertpre.rpt", "rptw24vertlazer.rpt", "outw24vertpre.rpt",
    "rptw3pre.rpt", "rpt1096pre.rpt",
};

TEST(FaceRegistry, ResolvesEveryNamedLayoutInBothFoldersAndNoneWithoutAFolder)
{
    const FaceRegistry& registry = FaceRegistry::standard();
    for (const char* name : kNamedLayouts) {
        const QString fileName = QString::fromLatin1(name);
        EXPECT_NE(registry.find(ReportFolder::Forms1, fileName), nullptr) << name;
        EXPECT_NE(registry.find(ReportFolder::Forms2, fileName.toUpper()), nullptr) << name;
        EXPECT_EQ(registry.find(ReportFolder::None, fileName), nullptr) << name;
    }
    EXPECT_EQ(registry.find(ReportFolder::Forms1, QStringLiteral("rpt99misc_d_lazer.rpt")), nullptr);
}

// Every row of the registry: its query's table is in the schema, each face it draws
// parses, every box reads a column of that table or a role the form has, every rect
// lies in its body, and every sheet fits the Letter page.
TEST(FaceRegistry, EveryLayoutAgreesWithItsFacesAndItsPrintTable)
{
    const FaceRegistry& registry = FaceRegistry::standard();
    for (const FaceLayout& layout : registry.layouts()) {
        // Listings draw no face; their columns are checked against their queries.
        if (layout.arrangement == Arrangement::Listing)
            continue;
        SCOPED_TRACE(layout.fileName.toStdString());
        const SchemaTable* table = SchemaRegistry::instance().table(layout.table);
        ASSERT_NE(table, nullptr) << layout.table.toStdString();
        EXPECT_FALSE(layout.source.isEmpty());
        ASSERT_FALSE(layout.faceNames().isEmpty());
        if (layout.arrangement == Arrangement::Bands) {
            EXPECT_GE(layout.perSheet, 1);
        }

        for (const QString& name : layout.faceNames()) {
            SCOPED_TRACE(name.toStdString());
            QString why;
            const std::optional<Face> face = Face::load(name, &why);
            ASSERT_TRUE(face.has_value()) << why.toStdString();
            const QRectF body(QPointF(0, 0), face->size);

            for (const FaceBox& box : face->boxes) {
                EXPECT_TRUE(body.contains(box.rect)) << box.sources.join(u' ').toStdString();
                for (const QString& source : box.sources) {
                    if (source == QLatin1String("@recipientTin")) {
                        ASSERT_FALSE(layout.recipientTin.isEmpty()) << "a recipient TIN on a form without one";
                        EXPECT_NE(table->Def.Field(layout.recipientTin), nullptr) << layout.recipientTin.toStdString();
                        EXPECT_NE(table->Def.Field(layout.recipientMask), nullptr) << layout.recipientMask.toStdString();
                    } else if (source == QLatin1String("@payerTin")) {
                        EXPECT_NE(table->Def.Field(layout.payerTin), nullptr) << layout.payerTin.toStdString();
                    } else {
                        EXPECT_NE(table->Def.Field(source), nullptr) << source.toStdString();
                    }
                }
            }
            for (const QList<FaceText>* texts : {&face->texts, &face->copy}) {
                for (const FaceText& text : *texts)
                    EXPECT_TRUE(body.contains(text.rect)) << text.text.toStdString();
            }
            for (const FaceRule& rule : face->rules) {
                EXPECT_TRUE(body.adjusted(-1, -1, 1, 1).contains(rule.line.p1())) << rule.line.x1() << "," << rule.line.y1();
                EXPECT_TRUE(body.adjusted(-1, -1, 1, 1).contains(rule.line.p2())) << rule.line.x2() << "," << rule.line.y2();
            }

            // The sheet: the bands or slots of the face at its own margins stay on the paper.
            const QSizeF paper = face->pageLayout().fullRect(QPageLayout::Point).size() * 20;
            qreal bottom = 0;
            qreal right = face->margins.x() + face->size.width();
            if (layout.arrangement == Arrangement::Slots) {
                for (const FaceSlot& slot : layout.slots) {
                    if (slot.face == name) {
                        bottom = std::max(bottom, face->margins.y() + slot.origin.y() + face->size.height());
                        right = std::max(right, face->margins.x() + slot.origin.x() + face->size.width());
                    }
                }
            } else {
                bottom = face->margins.y() + layout.perSheet * (face->gh1 + face->size.height() + face->gf1);
            }
            EXPECT_LE(bottom, paper.height());
            EXPECT_LE(right, paper.width());
        }
    }
}

TEST(FaceRegistry, OnlyCopyAAndTheTransmittalsShowTheRecipientTinInFullInTheMaskedFolder)
{
    for (const FaceLayout& layout : FaceRegistry::standard().layouts()) {
        if (layout.arrangement == Arrangement::Listing) {
            EXPECT_FALSE(layout.recipientCopy) << layout.fileName.toStdString();
            continue;
        }
        const bool full = layout.fileName.contains(QLatin1String("_a_")) || layout.fileName.startsWith(QLatin1String("rptw2a"))
                          || layout.fileName == QLatin1String("rptw2_ssa.rpt") || layout.arrangement == Arrangement::Single;
        EXPECT_EQ(layout.recipientCopy, !full) << layout.fileName.toStdString();
    }
}

TEST(Face, RefusesAFaceItCannotDraw)
{
    const struct {
        const char* json;
        const char* reason;
    } cases[] = {
        {"[1, 2]", "not a JSON object"},
        {R"({"size": [100, 100]})", "\"page\""},
        {R"({"page": "A4 portrait", "size": [100, 100]})", "\"page\""},
        {R"({"page": "Letter portrait", "size": [100]})", "\"size\""},
        {R"({"page": "Letter portrait", "size": [100, 100], "boxes": [{"source": "A", "rect": [0, 0, 0, 10]}]})", "box 1"},
        {R"({"page": "Letter portrait", "size": [100, 100], "boxes": [{"rect": [0, 0, 10, 10]}]})", "box 1"},
        {R"({"page": "Letter portrait", "size": [100, 100], "boxes": [{"source": "A", "rect": [0, 0, 10, 10], "align": "justify"}]})", "box 1"},
        {R"({"page": "Letter portrait", "size": [100, 100], "boxes": [{"source": "A", "rect": [0, 0, 10, 10], "format": "date"}]})", "unknown format"},
        {R"({"page": "Letter portrait", "size": [100, 100], "blank": {"rules": [[0, 0, 10]]}})", "rule"},
        {R"({"page": "Letter portrait", "size": [100, 100], "include": [{"face": "NoSuchBlock"}]})", "NoSuchBlock"},
        {R"({"page": "Letter portrait", "size": [100, 100], "include": [{"face": "info_left_column", "at": [0, 0], "sources": {"P_": 1}}]})", "renames"},
        {R"({"page": "Letter portrait", "size": [100, 100], "dataSize": 2})", "dataSize"},
        {R"({"page": "Letter portrait", "size": [100, 100], "boxes": [{"source": "A", "rect": [0, 0, 10, 10], "size": 40}]})", "size not between"},
    };
    for (const auto& c : cases) {
        QString why;
        EXPECT_FALSE(Face::fromJson(QStringLiteral("Test"), QByteArray(c.json), &why).has_value()) << c.json;
        EXPECT_TRUE(why.contains(QLatin1String(c.reason))) << c.json << " -> " << why.toStdString();
    }
}

TEST(Face, ReadsBoxesAndMovesAnIncludedBlockByItsOffset)
{
    const std::optional<Face> face = Face::fromJson(QStringLiteral("Test"), QByteArray(R"({
        "page": "Letter landscape", "size": [12000, 7000], "margins": [720, 250], "gh1": 300,
        "include": [{"face": "W2_body", "at": [100, 200]}],
        "boxes": [{"source": "A B", "rect": [10, 20, 300, 400], "align": "right", "lines": 2, "format": "amount"}],
        "copy": {"caption": {"text": "Copy X", "rect": [0, 0, 500, 200], "size": 8, "bold": true}}
    })"));
    ASSERT_TRUE(face.has_value());
    EXPECT_EQ(face->orientation, QPageLayout::Landscape);
    EXPECT_EQ(face->margins, QPointF(720, 250));
    EXPECT_EQ(face->gh1, 300);
    EXPECT_EQ(face->gf1, 460);
    const std::optional<Face> w2 = Face::fromJson(QStringLiteral("W2"), QByteArray(R"({"page": "Letter portrait",
        "size": [10800, 6960], "include": [{"face": "W2_body", "at": [0, 0]}]})"));
    ASSERT_TRUE(w2.has_value());
    ASSERT_EQ(face->boxes.size(), w2->boxes.size() + 1);
    EXPECT_EQ(face->boxes.first().rect, w2->boxes.first().rect.translated(100, 200));
    EXPECT_EQ(face->rules.size(), w2->rules.size());
    const FaceBox& own = face->boxes.last();
    EXPECT_EQ(own.sources, (QStringList{"A", "B"}));
    EXPECT_EQ(own.align, Qt::AlignRight);
    EXPECT_EQ(own.lines, 2);
    EXPECT_EQ(own.format, BoxFormat::Amount);
    EXPECT_EQ(own.size, 10);
    ASSERT_EQ(face->copy.size(), 1);
    EXPECT_TRUE(face->copy.first().bold);
}

// A face's data size serves its boxes and those of its blocks; a box may say its own.
TEST(Face, DataPrintsInTheFaceSizeUnlessABoxSaysItsOwn)
{
    const std::optional<Face> face = Face::fromJson(QStringLiteral("Small"), QByteArray(R"({"page": "Letter portrait",
        "size": [10800, 6960], "dataSize": 8, "include": [{"face": "info_left_column", "at": [0, 300]}],
        "boxes": [{"source": "A", "rect": [0, 0, 900, 240], "size": 7.5}]})"));
    ASSERT_TRUE(face.has_value());
    EXPECT_EQ(face->boxes.first().size, 8);
    EXPECT_EQ(face->boxes.last().size, 7.5);
    const FacePainter painter(*face);
    // 900 twips less the insets hold 8 characters at 7.5 points (6 at 10).
    EXPECT_EQ(painter.lineCharacters(int(face->boxes.size() - 1)), 8);
}

// The left column serves forms that name the parties differently: an include renames
// the column prefixes of its sources and words of its captions, and a block nested in a
// block takes the outer renames after its own.
TEST(Face, AnIncludeRenamesTheSourcePrefixesAndCaptionWordsOfItsBlock)
{
    const std::optional<Face> plain = Face::fromJson(QStringLiteral("Plain"), QByteArray(R"({"page": "Letter portrait",
        "size": [10800, 6960], "include": [{"face": "info_left_column", "at": [0, 300]}]})"));
    const std::optional<Face> renamed = Face::fromJson(QStringLiteral("Renamed"), QByteArray(R"({"page": "Letter portrait",
        "size": [10800, 6960], "include": [{"face": "info_left_column", "at": [0, 300],
        "sources": {"P_": "C_", "R_": "D_"}, "words": {"PAYER'S": "CREDITOR'S", "RECIPIENT'S": "DEBTOR'S"}}]})"));
    ASSERT_TRUE(plain.has_value());
    ASSERT_TRUE(renamed.has_value());
    ASSERT_EQ(renamed->boxes.size(), plain->boxes.size());
    QStringList sources, texts;
    for (const FaceBox& box : renamed->boxes)
        sources += box.sources;
    for (const FaceText& text : renamed->texts)
        texts.append(text.text);
    for (const char* source : {"C_NAME", "C_ADDRLN1", "C_PHONE", "D_FNAME", "D_SUFFIX", "D_ADDR", "D_CSZ",
                               "ACCT_NO", "@payerTin", "@recipientTin"})
        EXPECT_TRUE(sources.contains(QLatin1String(source))) << source;
    EXPECT_TRUE(sources.filter(QStringLiteral("P_")).isEmpty()) << sources.join(u' ').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("DEBTOR'S name")));
    EXPECT_TRUE(texts.contains(QStringLiteral("CREDITOR'S federal identification number")));
    EXPECT_TRUE(texts.filter(QStringLiteral("PAYER'S")).isEmpty());
    for (int i = 0; i < plain->boxes.size(); ++i)
        EXPECT_EQ(renamed->boxes[i].rect, plain->boxes[i].rect);

    // 1099-MISC takes the column through its body: the same boxes, one level deeper.
    const std::optional<Face> misc = Face::load(QStringLiteral("1099MISC_B"));
    ASSERT_TRUE(misc.has_value());
    for (const FaceBox& box : plain->boxes) {
        const bool found = std::any_of(misc->boxes.cbegin(), misc->boxes.cend(), [&](const FaceBox& other) {
            return other.sources == box.sources && other.rect == box.rect;
        });
        EXPECT_TRUE(found) << box.sources.join(u' ').toStdString();
    }
}

} // namespace
