/*
 * Holds two fixed tables: the print settings of the 1098, 1099, 3921, 3922 and 5498 form types,
 * and the list that pairs a displayed form name with its key. Both are built on the first call and
 * then shared, so the references and pointers handed out stay valid while the program runs. The
 * key alone joins them, and they do not cover the same forms. The W, 1094 and 1095 entries of the
 * list have no settings row, and 1099H has a settings row but no list entry.
 */
#include "PrintSetup.h"

namespace {

using F = SetupFormat;
using D = SetupCopyD;
using C = SetupClears;
using A = AlignmentItems;

// Builds one row. The values go into InfoReturnSetup by position, so their order must follow that
// type's members. The fourth value is derived from the key: "1099MSA" gives "mIs1099MSA", so
// changing a key changes that name too.
InfoReturnSetup row(const char* option, const char* caption, const char* key, bool masking, C clears,
                    std::optional<A> lines, F format, D copyD, bool efile)
{
    return {QLatin1String(option), QLatin1String(caption), QLatin1String(key),
            QStringLiteral("mIs") + QLatin1String(key), masking, clears, lines, format, copyD, efile};
}

} // namespace

const QList<InfoReturnSetup>& InfoReturnSetups()
{
    // The key can differ from the caption: the row shown as "1099 SA" has the key 1099MSA, and
    // "5498 SA" has 5498MSA. 1099H, 3921, 3922 and the three 5498 types carry nullopt for the
    // alignment lines, so a reader must test that value before using it.
    static const QList<InfoReturnSetup> setups = {
        row("opt98", "1098", "1098", true, C::Group1099, A::Lines150, F::ThreeUp1096Clear, D::Disabled, true),
        row("opt98E", "1098 E", "1098E", true, C::Group1099, A::Lines150, F::ThreeUp1096Clear, D::Disabled, false),
        row("opt98T", "1098 T", "1098T", true, C::Group1099, A::Lines150, F::ThreeUp1096Clear, D::Disabled, true),
        row("opt99A", "1099 A", "1099A", true, C::OtherGroup, A::Lines150, F::ThreeUp1096Clear, D::Disabled, false),
        row("opt99B", "1099 B", "1099B", true, C::OtherGroup, A::Lines150, F::TwoUp, D::Disabled, true),
        row("opt99C", "1099 C", "1099C", true, C::OtherGroup, A::Lines150, F::ThreeUp1096Clear, D::Disabled, true),
        row("opt99CAP", "1099 CAP", "1099CAP", true, C::OtherGroup, A::Lines150, F::ThreeUp1096Clear, D::Disabled,
            false),
        row("opt99DIV", "1099 DIV", "1099DIV", true, C::OtherGroup, A::Lines150, F::TwoUp, D::Disabled, true),
        row("opt99G", "1099 G", "1099G", true, C::OtherGroup, A::Lines150, F::ThreeUp1096Clear, D::Disabled, false),
        row("opt99H", "1099 H", "1099H", false, C::OtherGroup, std::nullopt, F::ThreeUp1096Clear, D::Disabled, false),
        row("opt99INT", "1099 INT", "1099INT", true, C::OtherGroup, A::Lines150, F::TwoUp1096Clear, D::Disabled, true),
        row("opt99LTC", "1099 LTC", "1099LTC", true, C::OtherGroup, A::Lines150, F::ThreeUp1096Clear, D::Kept, false),
        row("opt99MISC", "1099 MISC", "1099MISC", true, C::OtherGroup, A::Lines075, F::TwoUp, D::Disabled, true),
        row("opt99MSA", "1099 SA", "1099MSA", true, C::OtherGroup, A::Lines150, F::ThreeUp1096Clear, D::Disabled,
            false),
        row("opt99OID", "1099 OID", "1099OID", true, C::OtherGroup, A::Lines150, F::TwoUp, D::Disabled1096Clear,
            false),
        row("opt99PATR", "1099 PATR", "1099PATR", true, C::OtherGroup, A::Lines150, F::ThreeUp1096Clear, D::Disabled,
            false),
        row("opt99Q", "1099 Q", "1099Q", true, C::OtherGroup, A::Lines150, F::ThreeUp1096Clear, D::Disabled, false),
        row("opt99R", "1099 R", "1099R", true, C::OtherGroup, A::Lines100, F::TwoUp, D::Kept, true),
        row("opt99S", "1099 S", "1099S", true, C::OtherGroup, A::Lines150, F::ThreeUp1096Clear, D::Disabled, true),
        row("opt3921", "3921", "3921", false, C::Group1099, std::nullopt, F::ThreeUp1096Clear, D::Kept, false),
        row("opt3922", "3922", "3922", false, C::Group1099, std::nullopt, F::ThreeUp1096Clear, D::Disabled, false),
        row("opt5498", "5498", "5498", true, C::Group1099, std::nullopt, F::TwoUp1096Clear, D::Disabled, false),
        row("opt5498ESA", "5498 ESA", "5498ESA", true, C::Group1099, std::nullopt, F::ThreeUp1096Clear, D::Disabled,
            false),
        row("opt5498MSA", "5498 SA", "5498MSA", true, C::Group1099, std::nullopt, F::ThreeUp1096Clear, D::Disabled,
            false),
    };
    return setups;
}

// Scans the rows with an exact, case-sensitive comparison: "1099R" finds its row, "1099-R" does
// not. The result points into the shared list, so the caller must not delete it, and null has to
// be expected for keys such as W2 or 1095B.
const InfoReturnSetup* InfoReturnSetupFor(const QString& formKey)
{
    for (const InfoReturnSetup& setup : InfoReturnSetups()) {
        if (setup.formKey == formKey)
            return &setup;
    }
    return nullptr;
}

const QList<FormListEntry>& FormListEntries()
{
    static const QList<FormListEntry> entries = [] {
        // Each pair is the displayed name, then the key. The finished list keeps this order, which
        // is not sorted: W-2G comes after the 5498 forms, not beside W-2.
        const char* pairs[][2] = {
            {"W-2", "W2"},           {"W-3", "W3"},         {"W-2C", "W2C"},         {"W-3C", "W3C"},
            {"1098", "1098"},        {"1098-E", "1098E"},   {"1098-T", "1098T"},     {"1099-A", "1099A"},
            {"1099-B", "1099B"},     {"1099-C", "1099C"},   {"1099-CAP", "1099CAP"}, {"1099-DIV", "1099DIV"},
            {"1099-G", "1099G"},     {"1099-INT", "1099INT"}, {"1099-LTC", "1099LTC"}, {"1099-MISC", "1099MISC"},
            {"1099-OID", "1099OID"}, {"1099-PATR", "1099PATR"}, {"1099-Q", "1099Q"},   {"1099-R", "1099R"},
            {"1099-S", "1099S"},     {"1099-SA", "1099MSA"}, {"3921", "3921"},       {"3922", "3922"},
            {"5498", "5498"},        {"5498-ESA", "5498ESA"}, {"5498-SA", "5498MSA"}, {"W-2G", "W2G"},
            {"1095-B", "1095B"},     {"1094-B", "1094B"},   {"1095-C", "1095C"},     {"1094-C", "1094C"},
        };
        QList<FormListEntry> list;
        for (const auto& pair : pairs)
            list.append({QLatin1String(pair[0]), QLatin1String(pair[1])});
        return list;
    }();
    return entries;
}
