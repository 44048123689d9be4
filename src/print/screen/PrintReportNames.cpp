/*
 * Picks the report file, runner and caption for one copy of a form. Most forms are looked up in a
 * table built once, on first use, from written-out rows followed by rows generated from a naming
 * pattern. The 1095 names are instead assembled from form, orientation, page and paper, and the
 * 1094-C names depend on the page alone. The lookups that return a run give none when the copy has
 * no layout for the request, so a run never carries an empty file name.
 */
#include "PrintReportNames.h"

namespace {

using C = FormCopy;
constexpr SheetLayout kAny = SheetLayout::None;

ReportNameRow row(const char* form, FormCopy copy, const char* pre, const char* blank, SheetLayout layout = kAny)
{
    return {QString::fromLatin1(form), copy, layout, QString::fromLatin1(pre), QString::fromLatin1(blank)};
}

// The rows of a form whose names follow "rpt" + code + "_" + copy + "_pre" / "_lazer",
// Copy A pre-printed only.
void addPlain(QList<ReportNameRow>& rows, const char* form, const char* code, QList<FormCopy> copies)
{
    const QString prefix = QStringLiteral("rpt") + QString::fromLatin1(code) + QLatin1Char('_');
    for (FormCopy copy : copies) {
        // Any copy other than A, B or C gets the letter "d" here, so callers may pass just A to D.
        // Copies 1, 2 and B2 of the 1099MISC are therefore written out as separate rows.
        const char* letter = copy == C::A ? "a" : copy == C::B ? "b" : copy == C::C ? "c" : "d";
        const QString pre = prefix + QLatin1String(letter) + QStringLiteral("_pre.rpt");
        // With code "99int", Copy B gets "rpt99int_b_pre.rpt" and "rpt99int_b_lazer.rpt", while
        // Copy A gets "rpt99int_a_pre.rpt" in both columns. ReportNameFor relies on that equality
        // to keep Copy A on the pre-printed runner.
        const QString blank = copy == C::A ? pre : prefix + QLatin1String(letter) + QStringLiteral("_lazer.rpt");
        rows.append({QString::fromLatin1(form), copy, kAny, pre, blank});
    }
}

QList<ReportNameRow> buildRows()
{
    // The shared W2 sheets are filed under Copy B, so a caller must ask for Copy B to get them;
    // Copy C with ThreeUp still finds its general row. An empty string in a paper column means
    // there is no report for that paper.
    QList<ReportNameRow> rows{
        // W-2: Copies D and 1 use the Copy A layout on pre-printed forms, Copy 2 the Copy C
        // layout. On the 3-up and 4-up layouts Copies B, C and 2 are one report.
        row("W2", C::A, "rptw2apre.rpt", "rptw2apre.rpt"),
        row("W2", C::B, "rptw2bpre.rpt", "rptw2blazer.rpt"),
        row("W2", C::C, "rptw2cpre.rpt", "rptw2clazer.rpt"),
        row("W2", C::D, "rptw2apre.rpt", "rptw2dlazer.rpt"),
        row("W2", C::One, "rptw2apre.rpt", "rptw21lazer.rpt"),
        row("W2", C::Two, "rptw2cpre.rpt", "rptw22lazer.rpt"),
        row("W2", C::B, "rptw23horpre.rpt", "rptw23horlazer.rpt", SheetLayout::ThreeUp),
        row("W2", C::B, "rptw24horpre.rpt", "rptw24horlazer.rpt", SheetLayout::FourHoriz),
        row("W2", C::B, "rptw24vertpre.rpt", "rptw24vertlazer.rpt", SheetLayout::FourVert),
        // W-2C: on pre-printed forms every copy but C takes the Copy A layout.
        row("W2C", C::A, "rptw2corr_a_pre.rpt", "rptw2corr_a_laser.rpt"),
        row("W2C", C::B, "rptw2corr_a_pre.rpt", "rptw2corr_b_laser.rpt"),
        row("W2C", C::C, "rptw2corr_c_pre.rpt", "rptw2corr_c_laser.rpt"),
        row("W2C", C::D, "rptw2corr_a_pre.rpt", "rptw2corr_d_laser.rpt"),
        row("W2C", C::One, "rptw2corr_a_pre.rpt", "rptw2corr_1_laser.rpt"),
        row("W2C", C::Two, "rptw2corr_a_pre.rpt", "rptw2corr_2_laser.rpt"),
        // The transmittals: one report whatever copies are ticked (filed under Copy A).
        row("W3", C::A, "rptw3pre.rpt", "rptw3pre.rpt"),
        row("W3C", C::A, "rptw3corr_pre.rpt", "rptw3corr_pre.rpt"),
        row("1096", C::A, "rpt1096pre.rpt", "rpt1096pre.rpt"),
        row("1094B", C::A, "rpt94b_pre.rpt", "rpt94b_pre.rpt"),
        // W-2G: Copies B to 2 share the Copy B layout on pre-printed forms.
        row("W2G", C::A, "rptw2g_a_pre.rpt", "rptw2g_a_pre.rpt"),
        row("W2G", C::B, "rptw2g_b_pre.rpt", "rptw2g_b_lazer.rpt"),
        row("W2G", C::C, "rptw2g_b_pre.rpt", "rptw2g_c_lazer.rpt"),
        row("W2G", C::D, "rptw2g_b_pre.rpt", "rptw2g_d_lazer.rpt"),
        row("W2G", C::One, "rptw2g_b_pre.rpt", "rptw2g_1_lazer.rpt"),
        row("W2G", C::Two, "rptw2g_b_pre.rpt", "rptw2g_2_lazer.rpt"),
        // 1099-MISC: Copies 1 and 2 take the Copy C layout on pre-printed forms; B2 is
        // a blank-paper layout only.
        row("1099MISC", C::One, "rpt99misc_c_pre.rpt", "rpt99misc_1_lazer.rpt"),
        row("1099MISC", C::Two, "rpt99misc_c_pre.rpt", "rpt99misc_2_lazer.rpt"),
        row("1099MISC", C::B2, "", "rpt99misc_b2_lazer.rpt"),
    };
    // These rows cover copies that the written-out 1099MISC rows do not, so no form and copy pair
    // has two general rows.
    addPlain(rows, "1099MISC", "99misc", {C::A, C::B, C::C});
    addPlain(rows, "1099A", "99a", {C::A, C::B, C::C});
    addPlain(rows, "1099B", "99b", {C::A, C::B, C::C});
    addPlain(rows, "1099C", "99c", {C::A, C::B, C::C});
    addPlain(rows, "1099CAP", "99cap", {C::A, C::B, C::C});
    addPlain(rows, "1099DIV", "99div", {C::A, C::B, C::C});
    addPlain(rows, "1099G", "99g", {C::A, C::B, C::C});
    addPlain(rows, "1099INT", "99int", {C::A, C::B, C::C});
    addPlain(rows, "1099LTC", "99ltc", {C::A, C::B, C::C, C::D});
    addPlain(rows, "1099MSA", "99msa", {C::A, C::B, C::C});
    addPlain(rows, "1099OID", "99oid", {C::A, C::B, C::C});
    addPlain(rows, "1099PATR", "99patr", {C::A, C::B, C::C});
    addPlain(rows, "1099Q", "99q", {C::A, C::B, C::C});
    addPlain(rows, "1099R", "99r", {C::A, C::B, C::C, C::D});
    addPlain(rows, "1099S", "99s", {C::A, C::B, C::C});
    addPlain(rows, "1098", "98", {C::A, C::B, C::C});
    addPlain(rows, "1098E", "98e", {C::A, C::B, C::C});
    addPlain(rows, "1098T", "98t", {C::A, C::B, C::C});
    addPlain(rows, "3921", "3921", {C::A, C::B, C::C, C::D});
    addPlain(rows, "3922", "3922", {C::A, C::B, C::C});
    addPlain(rows, "5498", "5498", {C::A, C::B, C::C});
    addPlain(rows, "5498ESA", "5498esa", {C::A, C::B, C::C});
    addPlain(rows, "5498MSA", "5498msa", {C::A, C::B, C::C});
    return rows;
}

} // namespace

const QList<ReportNameRow>& ReportNameRows()
{
    // The list lives until the program ends and is not changed after it is built, so references
    // and pointers into it stay valid.
    static const QList<ReportNameRow> rows = buildRows();
    return rows;
}

QString CopyCaption(FormCopy copy, bool health)
{
    // The health flag changes the names of Copies A, B and C; the other copies read the same
    // either way.
    switch (copy) {
    case C::A: return health ? QStringLiteral("IRS Copy") : QStringLiteral("Copy A");
    case C::B: return health ? QStringLiteral("Employee Copy") : QStringLiteral("Copy B");
    case C::C: return health ? QStringLiteral("Employer Copy") : QStringLiteral("Copy C");
    case C::D: return QStringLiteral("Copy D");
    case C::One: return QStringLiteral("Copy 1");
    case C::Two: return QStringLiteral("Copy 2");
    case C::B2: return QStringLiteral("B & 2");
    }
    return QString();
}

std::optional<ReportRun> ReportNameFor(const QString& formKey, FormCopy copy, bool blankPaper, SheetLayout layout)
{
    const ReportNameRow* found = nullptr;
    // An exact layout match ends the search, while a general row is merely remembered, because the
    // W2 rows for single layouts stand after the general ones. W2 Copy B with ThreeUp first notes
    // "rptw2bpre.rpt", then replaces it with the "rptw23horpre.rpt" row; with TwoUp the general
    // row stays.
    for (const ReportNameRow& candidate : ReportNameRows()) {
        if (candidate.formKey != formKey || candidate.copy != copy)
            continue;
        if (candidate.layout == layout && layout != SheetLayout::None) {
            found = &candidate;
            break;
        }
        if (candidate.layout == SheetLayout::None && !found)
            found = &candidate;
    }
    if (!found)
        return std::nullopt;
    const QString& name = blankPaper ? found->blank : found->preprinted;
    // The 1099MISC B2 row, which names a blank-paper report alone, ends here on pre-printed forms.
    if (name.isEmpty())
        return std::nullopt;
    // A layout named in both columns (Copy A, the transmittals) is a pre-printed one.
    const bool preprinted = !blankPaper || name == found->preprinted;
    // On blank paper, W2 Copy A keeps the pre-printed runner because both its names are equal,
    // whereas W2C Copy A has two different names and goes to the blank-paper runner.
    return ReportRun{name, preprinted ? ReportRunner::Preprinted : ReportRunner::Blank, CopyCaption(copy)};
}

std::optional<ReportRun> HealthReportNameFor(const QString& formKey, FormCopy copy, bool blankPaper,
                                             PageOrientation orientation, bool continuation)
{
    QString prefix;
    if (formKey == QLatin1String("1095B"))
        prefix = QStringLiteral("rpt95b");
    else if (formKey == QLatin1String("1095C"))
        prefix = QStringLiteral("rpt95c");
    // An empty prefix marks a form key other than the two handled above.
    if (prefix.isEmpty() || orientation == PageOrientation::None)
        return std::nullopt;
    if (copy != C::A && copy != C::B && copy != C::C)
        return std::nullopt;
    const bool landscape = orientation == PageOrientation::Landscape;
    // Copy A has its layouts only on the pre-printed landscape forms.
    if (copy == C::A && (blankPaper || !landscape))
        return std::nullopt;
    QString layout;
    // Continuation is tested first because it selects the same landscape page for both papers and
    // for each copy that gets this far. Copies B and C part ways just on blank landscape paper
    // without continuation: 1095C Copy C then gives "rpt95c_c_hor_p1_lazer.rpt", and with
    // continuation "rpt95c_a_hor_p3_lazer.rpt".
    if (landscape && continuation)
        layout = QStringLiteral("_a_hor_p3");
    else if (landscape && !blankPaper)
        layout = QStringLiteral("_a_hor_p1");
    else if (landscape)
        layout = copy == C::C ? QStringLiteral("_c_hor_p1") : QStringLiteral("_b_hor_p1");
    else
        layout = continuation ? QStringLiteral("_b_vert_p2") : QStringLiteral("_b_vert_p1");
    const QString paper = blankPaper ? QStringLiteral("_lazer.rpt") : QStringLiteral("_pre.rpt");
    // Here the paper alone decides the runner. Copies that share a file still differ in their
    // caption.
    return ReportRun{prefix + layout + paper, blankPaper ? ReportRunner::Blank : ReportRunner::Preprinted,
                     CopyCaption(copy, true)};
}

QString Report1094CPage(Page1094C page)
{
    switch (page) {
    case Page1094C::PartsIAndII: return QStringLiteral("rpt94c_hor_p1_pre.rpt");
    case Page1094C::PartIII: return QStringLiteral("rpt94c_hor_p2_pre.rpt");
    case Page1094C::PartIV: return QStringLiteral("rpt94c_hor_p3_pre.rpt");
    // Leaves the switch for the empty name below, so a caller must check for it before running a
    // report.
    case Page1094C::None: break;
    }
    return QString();
}
