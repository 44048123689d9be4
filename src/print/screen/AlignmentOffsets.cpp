/*
 * Turns the alignment texts picked on the print screen into twip offsets for the chosen form and
 * paper layout. Each text is looked up by generating the list's texts again and comparing, so the
 * wording lives only in AlignmentLineText and AlignmentColumnText. SetAlignmentTwips then adds the
 * shifts to base offsets picked by form and layout, where a later matching block overwrites the
 * offsets of an earlier one.
 */
#include "AlignmentOffsets.h"

#include <array>

namespace {

// Twips of 0, 1, ..., 8 quarter lines: 200 to the line up to 1.50 lines, then 360, 420.
constexpr std::array<int, 9> kLineTwips = {0, 50, 100, 150, 200, 250, 300, 360, 420};

// Tries each quarter step from -maxQuarters to maxQuarters. "1.75 Lines Up" matches at q = -7, and
// lineTwips(-7) gives -360.
int lookUp(const QString& text, int maxQuarters, QString (*name)(int), int (*twips)(int), bool* known)
{
    for (int q = -maxQuarters; q <= maxQuarters; ++q) {
        if (text == name(q)) {
            *known = true;
            return twips(q);
        }
    }
    *known = false;
    return 0;
}

int lineTwips(int quarters)
{
    // The table has entries for 0 to 8, so the amount must stay within -8 to 8; the limits passed
    // to lookUp see to that.
    return quarters < 0 ? -kLineTwips[-quarters] : kLineTwips[quarters];
}

int columnTwips(int quarters)
{
    return quarters * 30;
}

struct Bases {
    int a, b, c;
    bool secondFormStep;
};

} // namespace

int AlignmentLineTwips(const QString& text, bool* known)
{
    return lookUp(text, 8, AlignmentLineText, lineTwips, known);
}

int AlignmentColumnTwips(const QString& text, bool* known)
{
    return lookUp(text, 12, AlignmentColumnText, columnTwips, known);
}

int AlignmentSecondFormTwips(const QString& text, bool* known)
{
    // This list stops at 4 quarters: "1.25 Lines Down" is known to AlignmentLineTwips but not
    // here.
    return lookUp(text, 4, AlignmentLineText, lineTwips, known);
}

AlignmentTwips SetAlignmentTwips(const AlignmentScreenChoice& choice)
{
    AlignmentTwips result;
    result.shown = choice.texts;
    bool known = false;
    const int ud = AlignmentLineTwips(choice.texts.upDown, &known);
    if (!known)
        result.shown.upDown = AlignmentLineText(0);
    const int lr = AlignmentColumnTwips(choice.texts.leftRight, &known);
    if (!known)
        result.shown.leftRight = AlignmentColumnText(0);
    const int sf = AlignmentSecondFormTwips(choice.texts.secondForm, &known);
    if (!known)
        result.shown.secondForm = AlignmentLineText(0);

    // Tested after the lookups, so unknown texts are replaced in `shown` even though the offsets
    // stay 0.
    if (choice.blankPaper)
        return result;

    const QString& form = choice.formKey;
    auto apply = [&](const Bases& bases) {
        result.upDown1 = bases.a + ud;
        // A downward shift adds to the first offset and is taken from the second. Bases 840 and
        // 600 with "0.50 Line Down" (100) give 940 and 500; a second form at "0.25 Line Up" (-50)
        // then makes both secondForm and upDown2 450.
        result.upDown2 = bases.b - ud;
        result.leftRight = bases.c + lr;
        if (!bases.secondFormStep)
            return;
        if (result.shown.secondForm != AlignmentLineText(0))
            result.secondForm = sf + result.upDown2;
        if (result.secondForm != 0)
            result.upDown2 = result.secondForm;
    };
    auto is = [&](const char* key) { return form == QLatin1String(key); };

    if (choice.twoUpEnabled && choice.twoUp) {
        if (is("W2")) {
            if (!choice.irsApproval)
                apply({840, 600, 720, true});
        } else if (!choice.form1096) {
            if (is("1099B") || is("1099DIV") || is("1099OID") || is("1099R") || is("W2G"))
                apply({500, 460, 720, true});
            else if (is("1099INT") || is("1099MISC") || is("5498"))
                apply({460, 500, 720, true});
        }
    } else if (choice.twoUpEnabled && is("W2")) {
        result.upDown1 = 320 + ud;
        result.upDown2 = 0;
        result.leftRight = 360 + lr;
    }

    if (choice.threeUp && !is("W2")) {
        if (is("5498ESA") || is("5498MSA"))
            apply({440, 500, 720, true});
        else
            apply({500, 440, 720, true});
    }

    if (is("W2C"))
        apply({1080, 540, 720, false});
    if (is("W3C"))
        apply({720, 500, 720, false});
    if (is("W3") && !choice.irsApproval)
        apply({780, 500, 720, false});
    if (is("1095B") || is("1095C") || is("1094B") || is("1094C"))
        apply({360, 360, 720, false});
    if (choice.form1096)
        apply({940, 940, 690, false});
    return result;
}
