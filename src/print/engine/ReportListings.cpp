/*
 * Builds the registry rows for the listings, each a FaceLayout that pairs a query and a print
 * table with a titled set of columns. ReportListingLayouts() is the way in: it writes the fixed
 * lists out in place and derives the rest from each ReportSource and, where one is found, the
 * TotalsMember with the same key. The builders all end in listing(), which sets what the layouts
 * have in common, while text() and amount() make nearly all the columns. Column names are plain
 * strings, so a misspelt one still compiles.
 */
#include "ReportListings.h"

#include "PayerTotals.h"
#include "ReportSources.h"

namespace {

// Shared widths keep like columns alike across the listings. kName is also what text() falls back
// on when no width is given; a few widths, such as 600 for a state, are written at the column
// itself.
constexpr qreal kName = 2400;
constexpr qreal kTin = 1300;
constexpr qreal kShort = 1000;
// The address listings, so that a payer or recipient of usual lengths fits one line.
constexpr qreal kShortName = 1800;
constexpr qreal kAddress = 1800;
constexpr qreal kAddress2 = 1300;
constexpr qreal kCity = 1400;
constexpr qreal kZip = 1100;   // a ZIP+4
constexpr qreal kAmount = 1440;   // "7 Nonemployee comp." keeps its box number on its first line

// Left-aligned text column. The heading goes through fromLatin1(), so a literal holding UTF-8
// accents would come out garbled; keep headings plain ASCII.
ListingColumn text(const QString& source, const char* head, qreal width = kName)
{
    return {source, QString::fromLatin1(head), width, Qt::AlignLeft, BoxFormat::Text};
}

// Right-aligned column for one box of a form's totals row, which supplies both the column name and
// the caption. The format is the caller's choice and is not read from box.format here, because the
// summary picks it per box while the totals listing passes text throughout.
ListingColumn amount(const TotalsAmount& box, BoxFormat format)
{
    return {box.column, box.caption, kAmount, Qt::AlignRight, format};
}

// Sets the frame the listings share: blank paper, landscape, Listing arrangement. The title and
// columns sit in a Listing held by shared pointer, so copies of the layout refer to the same one.
// Other fields keep their defaults; a caller that needs one, as the e-file list needs `order`,
// sets it on the returned layout.
FaceLayout listing(const QString& fileName, const QString& source, const QString& table, const QString& title,
                   QList<ListingColumn> columns)
{
    FaceLayout layout;
    layout.fileName = fileName;
    layout.source = source;
    layout.table = table;
    layout.paper = FacePaper::Blank;
    layout.arrangement = Arrangement::Listing;
    auto shown = std::make_shared<Listing>();
    shown->title = title;
    shown->columns = std::move(columns);
    shown->orientation = QPageLayout::Landscape;
    layout.listing = shown;
    return layout;
}

// Summary listing of one form, from the source's own query and table. `totals` may be null; the
// listing then has neither a Company Name nor any amount columns.
FaceLayout summaryListing(const ReportSource& source, const TotalsMember* totals)
{
    QList<ListingColumn> columns;
    // Health forms return from this branch, so a totals row passed along with one adds nothing
    // here. The payer's name is the unprefixed NAME, and the first name stands before the last,
    // the reverse of the other forms.
    if (source.health()) {
        columns << text(QStringLiteral("NAME"), "Payer") << text(QStringLiteral("R_SSN"), "Recipient TIN", kTin)
                << text(QStringLiteral("R_FNAME"), "First Name") << text(QStringLiteral("R_LNAME"), "Last Name")
                << text(QStringLiteral("ID_CLIENT"), "No.", kShort);
        return listing(source.summaryLayout, source.query, source.table, source.formText + QStringLiteral(" Summary Report"),
                       columns);
    }
    // The prefixes tell payer and recipient columns apart: with the fallbacks, P_NAME is the
    // payer's name and R_LNAME the recipient's. The TIN column gets no prefix, since
    // source.tinColumn holds its whole name.
    const QString payer = totals ? totals->payerPrefix : QStringLiteral("P_");
    const QString recipient = totals ? totals->recipientPrefix : QStringLiteral("R_");
    columns << text(payer + QStringLiteral("NAME"), "Payer") << text(source.tinColumn, "Recipient TIN", kTin)
            << text(recipient + QStringLiteral("LNAME"), "Last Name") << text(recipient + QStringLiteral("FNAME"), "First Name");
    if (totals && totals->nameLine2Mark)
        columns << text(recipient + QStringLiteral("NAME2"), "Company Name");
    columns << text(QStringLiteral("ID_CLIENT"), "No.", kShort);
    if (totals) {
        // Money and W2Money boxes print as amounts; a box of any other format is passed on as
        // text. The columns follow the order of totals->amounts.
        for (const TotalsAmount& box : totals->amounts)
            columns << amount(box, box.format == TotalsFormat::Money || box.format == TotalsFormat::W2Money ? BoxFormat::Amount
                                                                                                            : BoxFormat::Text);
    }
    return listing(source.summaryLayout, source.query, source.table, source.formText + QStringLiteral(" Summary Report"),
                   columns);
}

FaceLayout continuationListing(const ReportSource& source)
{
    // Dropping the last character leaves the stem the three columns share. A name such as L17A
    // would give L17, and so L17A, L17B and L17C for the individual, SSN and date of birth. The
    // suffix must therefore be exactly one character long.
    const QString line = source.continuationTest.left(source.continuationTest.size() - 1);
    return listing(source.continuationLayout, source.continuationQuery, source.continuationTable,
                   source.formText + QStringLiteral(" Covered Individuals"),
                   {text(QStringLiteral("NAME"), "Payer"), text(QStringLiteral("SSN"), "Recipient TIN", kTin),
                    text(QStringLiteral("LNAME"), "Last Name"), text(QStringLiteral("FNAME"), "First Name"),
                    text(QStringLiteral("ID_CLIENT"), "No.", kShort), text(line + QStringLiteral("A"), "Covered Individual"),
                    text(line + QStringLiteral("B"), "SSN", kTin), text(line + QStringLiteral("C"), "Date of Birth", kTin)});
}

// Takes its query and table from `totals`, where the summary takes them from `source`, so a change
// to the summary's query does not carry over to this listing.
FaceLayout totalsListing(const ReportSource& source, const TotalsMember& totals)
{
    // The count column is written out as a braced value because text() would align it left.
    // Trimming keeps any padding in the label out of the heading.
    QList<ListingColumn> columns{text(totals.payerPrefix + QStringLiteral("NAME"), "Payer"),
                                 text(QStringLiteral("FEDERALID"), "Payer TIN", kTin),
                                 {totals.countColumn, totals.countLabel.trimmed(), kTin, Qt::AlignRight, BoxFormat::Text}};
    // Each box goes in as text whatever its own format says, money included, unlike in the
    // summary.
    for (const TotalsAmount& box : totals.amounts)
        columns << amount(box, BoxFormat::Text);
    return listing(source.totalsLayout, totals.query, totals.printTable, source.formText + QStringLiteral(" Totals Report"),
                   columns);
}

// Shared by the import and export error lists, which use the same query and table and differ only
// in file name and title, so a column changed here changes both.
QList<ListingColumn> errorColumns()
{
    return {text(QStringLiteral("NAME"), "Payer"), text(QStringLiteral("SSN"), "TIN", kTin),
            text(QStringLiteral("FullName"), "Name"), text(QStringLiteral("EMPNAME2"), "Name 2"),
            text(QStringLiteral("ADDRESS1"), "Address"), text(QStringLiteral("CITY"), "City", 1600),
            text(QStringLiteral("STATE"), "State", 600), text(QStringLiteral("ZIP"), "ZIP", kShort),
            text(QStringLiteral("IDNUMBER"), "ID Number", kShort), text(QStringLiteral("NOTES"), "Explanation", 3600)};
}

} // namespace

QList<FaceLayout> ReportListingLayouts()
{
    QList<FaceLayout> layouts;
    layouts << listing(QStringLiteral("payerlist.rpt"), QStringLiteral("MasterPayer"), QStringLiteral("TempPayer"),
                       QStringLiteral("Master Payer List"),
                       {text(QStringLiteral("Comp_ID"), "TIN", kTin), text(QStringLiteral("Name"), "Name"),
                        text(QStringLiteral("NAME2"), "Name 2"), text(QStringLiteral("Address1"), "Address", kAddress),
                        text(QStringLiteral("Address2"), "Address 2", kAddress2), text(QStringLiteral("City"), "City", kCity), text(QStringLiteral("State"), "State", 600),
                        text(QStringLiteral("Zip"), "ZIP", kShort), text(QStringLiteral("S3ID"), "Country", kShort),
                        text(QStringLiteral("Telephone"), "Telephone", kTin),
                        text(QStringLiteral("CONTACTNAME"), "Contact")});
    layouts << listing(QStringLiteral("payeelist.rpt"), QStringLiteral("MasterPayee"), QStringLiteral("RecipientTemp"),
                       QStringLiteral("Master Recipient List"),
                       {text(QStringLiteral("SSN"), "TIN", kTin), text(QStringLiteral("LastName"), "Last Name"),
                        text(QStringLiteral("FirstName"), "First Name"), text(QStringLiteral("NameLine2"), "Company Name"),
                        text(QStringLiteral("Address1"), "Address", kAddress),
                        text(QStringLiteral("Address2"), "Address 2", kAddress2), text(QStringLiteral("City"), "City", kCity),
                        text(QStringLiteral("State"), "State", 600), text(QStringLiteral("Zip"), "ZIP", kZip),
                        text(QStringLiteral("Email"), "Foreign Address")});
    layouts << listing(QStringLiteral("payerinfo.rpt"), QStringLiteral("Sys_Info"), QString(),
                       QStringLiteral("Payer/Recipient Report"),
                       {text(QStringLiteral("NAME"), "Payer", kShortName), text(QStringLiteral("COMP_ID"), "Payer TIN", kTin),
                        text(QStringLiteral("SSN"), "Recipient TIN", kTin),
                        text(QStringLiteral("FullName"), "Recipient", kShortName),
                        text(QStringLiteral("PERSON.NAME2"), "Name 2", kAddress2),
                        text(QStringLiteral("PERSON.ADDRESS1"), "Address", kAddress),
                        text(QStringLiteral("PERSON.ADDRESS2"), "Address 2", kAddress2),
                        text(QStringLiteral("PERSON.CITY"), "City", kCity), text(QStringLiteral("PERSON.STATE"), "State", 600),
                        text(QStringLiteral("PERSON.ZIP"), "ZIP", kZip)});
    // Each source adds a summary, then a continuation listing if it is a health form, then a
    // totals listing if its key has a totals row. A health source with totals adds three layouts,
    // a plain one without totals adds one.
    for (const ReportSource& source : ReportSources()) {
        const TotalsMember* totals = TotalsMemberByKey(source.key);
        layouts << summaryListing(source, totals);
        if (source.health())
            layouts << continuationListing(source);
        if (totals)
            layouts << totalsListing(source, *totals);
    }
    // The e-file screen's list of a payer's recipients of an e-filed form type, in TIN
    // order as its grid shows them.
    FaceLayout efiled = listing(QStringLiteral("efilelist.rpt"), QStringLiteral("TempInfo"), QStringLiteral("TempInfo"),
                                QStringLiteral("E-filed Recipient List"),
                                {text(QStringLiteral("NAME"), "Payer"), text(QStringLiteral("SSN"), "Recipient TIN", kTin),
                                 text(QStringLiteral("FNAME"), "First Name"), text(QStringLiteral("LNAME"), "Last Name"),
                                 text(QStringLiteral("EE_NAME2"), "Company Name")});
    // Set on the finished layout because listing() takes no order.
    efiled.order = QStringLiteral("SSN");
    layouts << efiled;
    layouts << listing(QStringLiteral("errorinfo.rpt"), QStringLiteral("Error_Info"), QStringLiteral("TempPayeeErr"),
                       QStringLiteral("Import Error List"), errorColumns());
    layouts << listing(QStringLiteral("ExportError.rpt"), QStringLiteral("Error_Info"), QStringLiteral("TempPayeeErr"),
                       QStringLiteral("Export Error List"), errorColumns());
    return layouts;
}
