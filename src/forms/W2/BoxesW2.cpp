/*
 * Builds the table of boxes and the set of form facts by which the shared entry screen and save
 * handle a W-2. Small helpers put the W-2's own flags on the BoxRows rows; boundBoxes lists the
 * boxes with a column, screenBoxes the holders without one, and BoxesW2 joins both in one static
 * table. FormW2 fills a ReturnForm that points at this table, names its boxes for the shared code
 * and hands over lambdas that run the W-2's checks and database steps. Boxes are tied together by
 * name alone, so a renamed box must change in the table, in FormW2 and in frmW2 together.
 */
#include "BoxesW2.h"

#include "AmountMessages.h"
#include "BoxRows.h"
#include "W2Facts.h"
#include "modW2.h"

using namespace BoxRows;

namespace {

const QString kStatePairText = QStringLiteral("For Box 15 Both State Code and ID must be entered.");

// Takes the box by value and returns the changed copy, so calls can nest around row(), payer() or
// recipient(). An empty number leaves a box with a caption only, as for the last name.
Box numbered(Box box, const QString& number, const QString& caption)
{
    box.Number = number;
    box.Caption = caption;
    return box;
}

// A box of the return that an edit marks changed: an amount, a code list, a year, text.
Box returnBox(const QString& name, const QString& column, BoxKind kind, int maxLength = 0)
{
    // The row is written by updates alone; a box that the insert must write as well is built with
    // row() directly, as the control number is.
    Box box = row(name, column, kind, BoxGroup::Return, BoxWrite::Update, maxLength);
    box.MarksChange = true;
    return box;
}

// An amount box; `counts`: the check before saving counts it as an entered amount.
Box money(const QString& name, const QString& column, const QString& number, const QString& caption,
          bool counts = false)
{
    Box box = amount(name, column, number, caption, counts);
    // Set after amount() has built the row, so that it holds whatever amount() chose. FinishedW2
    // decides instead, through FinishedTest in FormW2.
    box.CountsForFinished = false;   // the W-2's finished test is its own
    return box;
}

// Box 13: an X box that a click or X marks and Backspace empties.
Box checkBox(const QString& name, const QString& column, const QString& caption)
{
    Box box = mark(name, column, QStringLiteral("13"), caption);
    box.BackspaceClears = true;
    // Entering it selects nothing: a full box takes no typing.
    box.SelectOnEntry = false;
    return bold(box);
}

// Box 12, line n: code list, prior year and amount; the first two lines' amounts count.
QList<Box> box12Line(int n, const QString& amountColumn)
{
    // The line number makes the names: n = 2 gives cbo13_2 on BX13_COD2, txtYear2 on BX13_YR2 and
    // txt13Line2. The amount column is passed in because it follows no such pattern: BX13_AMT1 for
    // the first line, then BOX13_LN2 to BOX13_LN4.
    const QString i = QString::number(n);
    // Counts on from the letter a: n = 1 gives "a" and n = 4 gives "d", so the code box of the
    // fourth line is numbered 12d.
    const QString letter = QString(QChar(u'a' + n - 1));
    Box code = returnBox(QStringLiteral("cbo13_") + i, QStringLiteral("BX13_COD") + i, BoxKind::CodeList);
    code.Codes = Box12CodesW2();
    code.OpensOnEntry = true;
    code.Number = QStringLiteral("12") + letter;
    Box year = returnBox(QStringLiteral("txtYear") + i, QStringLiteral("BX13_YR") + i, BoxKind::Year, 2);
    year.Prompt = QStringLiteral("Yr");
    // The list keeps the order in which the user tabs through the line. The amount has no number
    // or caption of its own, as the code box already carries the line's number.
    return {code, year, money(QStringLiteral("txt13Line") + i, amountColumn, QString(), QString(), n <= 2)};
}

// Boxes 15 to 20, line n: state code and ID, state wages and tax, local wages and tax,
// locality name, and the line that groups the state part.
struct StateLineRows {
    QList<Box> boxes;
    StateLine line;
};

// Runs twice for each n: boundBoxes takes the boxes, FormW2 the line. Both results come from the
// same n, which keeps the names in the line equal to those of the boxes; n = 2 gives txtState2,
// txtStateID2, txt16_2 and the column STTX_LN2.
StateLineRows stateLineRows(int n)
{
    const QString i = QString::number(n);
    const QString suffix = QStringLiteral("_") + i;
    // The state code and the state ID take kAllWrites, while the locality below comes from
    // returnBox and is written by updates alone.
    Box code = row(QStringLiteral("txtState") + i, QStringLiteral("STATE_LN") + i, BoxKind::StateCode,
                   BoxGroup::Return, kAllWrites, 2);
    code.MarksChange = true;
    code.Guard = LeaveGuard::NameShown;
    Box number = row(QStringLiteral("txtStateID") + i, QStringLiteral("E_ID_LN") + i, BoxKind::StateNumber,
                     BoxGroup::Return, kAllWrites, 20);
    number.MarksChange = true;
    number.Guard = LeaveGuard::NameShown;
    StateLineRows rows;
    // The codes and the locality in Arial 9, the amounts at 8.25 points, the employer's
    // state ID narrow at 8.25.
    code = drawnIn(code, ScreenFace::Arial, 9);
    // The faces of these two must be set before the list below is filled: numbered() copies the
    // box, so a later change to code or number would not reach rows.boxes.
    number = drawnIn(number, ScreenFace::ArialNarrow, 8.25);
    // Tab order again, from box 15 to box 20. The state and local wages count as entered amounts
    // on the first line only (n == 1); the two taxes count on neither line.
    rows.boxes << numbered(code, QStringLiteral("15"), QStringLiteral("State"))
               << numbered(number, QStringLiteral("15"), QStringLiteral("Employer's State ID"))
               << money(QStringLiteral("txt16") + suffix, QStringLiteral("STWGS_LN") + i, QStringLiteral("16"),
                        QStringLiteral("State wages, tips, etc."), n == 1)
               << money(QStringLiteral("txt17") + suffix, QStringLiteral("STTX_LN") + i, QStringLiteral("17"),
                        QStringLiteral("State income tax"))
               << money(QStringLiteral("txt18") + suffix, QStringLiteral("LOCWG_LN") + i, QStringLiteral("18"),
                        QStringLiteral("Local wages, tips, etc."), n == 1)
               << money(QStringLiteral("txt19") + suffix, QStringLiteral("LOCTX_LN") + i, QStringLiteral("19"),
                        QStringLiteral("Local income tax"))
               << numbered(returnBox(QStringLiteral("txt20") + suffix, QStringLiteral("LOC_LN") + i,
                                     BoxKind::UpperText, 7),
                           QStringLiteral("20"), QStringLiteral("Locality name"));
    // The amounts and the locality are built inside the list, so their faces are set afterwards by
    // name. A name misspelled here would not match the box it is meant for.
    rows.boxes = drawnApart(rows.boxes, {"txt16" + suffix, "txt17" + suffix, "txt18" + suffix, "txt19" + suffix},
                            ScreenFace::Arial, 8.25);
    rows.boxes = drawnApart(rows.boxes, {"txt20" + suffix}, ScreenFace::Arial, 9);
    // A reference into the result, so the assignments below fill the struct that is returned.
    StateLine& line = rows.line;
    line.TaxBox = QStringLiteral("txt17") + suffix;
    // The code and ID names are read from the boxes themselves. TaxBox and IncomeBox are spelled
    // out a second time and must stay equal to the names given to money() above.
    line.CodeBox = code.Name;
    line.NumberBox = number.Name;
    line.IncomeBox = QStringLiteral("txt16") + suffix;
    // Neither the save nor print staging empties a W-2's state line.
    line.TaxColumn = QStringLiteral("STTX_LN") + i;
    line.BlankOnSave = false;
    line.PairText = kStatePairText;
    line.PairTrimmed = n == 1;
    line.UnknownStateText = QStringLiteral("Please select a proper state.");
    line.NumberFill = StateNumberFill::WhenEmpty;
    line.TrimNumber = false;
    line.Placeholder = false;
    return rows;
}

// The order of the appends is the tab order of the screen, so moving one moves the user's path
// through the form. Box 13 therefore stands between lines a and b of box 12.
QList<Box> boundBoxes()
{
    QList<Box> boxes;
    Box voidMark = row(QStringLiteral("txtVoid"), QStringLiteral("VOID"), BoxKind::Mark, BoxGroup::Account,
                       BoxWrite::Update, 1);
    // Only a click reaches the void mark, and entering it selects nothing.
    voidMark.TabStop = false;
    voidMark.SelectOnEntry = false;
    boxes << numbered(voidMark, QString(), QStringLiteral("Void"));

    // The employer (boxes b and c), shown from the payer record.
    boxes << numbered(payer(QStringLiteral("txtComp_ID"), QStringLiteral("FEDERALID"), 11), QStringLiteral("b"),
                      QStringLiteral("Employer Identification Number (EIN)"))
          << numbered(payer(QStringLiteral("txtAddress1"), QStringLiteral("E_NAME")), QStringLiteral("c"),
                      QStringLiteral("Employer's Name,  Address, and ZIP code"))
          << payer(QStringLiteral("txtComp2"), QStringLiteral("E_NAME2"))
          << payer(QStringLiteral("txtAddress2"), QStringLiteral("E_ADDRLN1"))
          << payer(QStringLiteral("txtAddress3"), QStringLiteral("E_ADDRLN2"))
          << payer(QStringLiteral("txtState_Zip"), QStringLiteral("E_CSZ"));

    // The employee (boxes a, e and f) with the control number (box d) after the SSN.
    Box control = row(QStringLiteral("txtControl"), QStringLiteral("CONTR_NO"), BoxKind::UpperText,
                      BoxGroup::Account, BoxWrite::Insert | BoxWrite::Update, 7);
    // The control number is in the Account group with the void mark, the group FormW2 names in
    // RecipientClearEmptiesFirst. Unlike the void mark, it is also written by the insert.
    control.MarksChange = true;
    Box middle = recipient(QStringLiteral("txtMI"), QStringLiteral("EE_MNAME"), 1);
    middle.SelectOnEntry = false;
    Box street2 = recipient(QStringLiteral("txtEmp_Address2"), QStringLiteral("EE_ADDR2"), 40);
    street2.Prompt = QStringLiteral("Address 2");
    Box city = recipient(QStringLiteral("txtEmp_City"), QStringLiteral("EMP_CITY"), 54);
    // frmW2 reads this prompt back from the table and puts it in the box when an address is left
    // without a city line, so its wording shows there too.
    city.Prompt = QStringLiteral("City, State and ZIP code");
    // The length of 11 holds an SSN with its dashes: nine digits and two dashes.
    boxes << numbered(recipient(QStringLiteral("txtSSN"), QStringLiteral("EE_SSN"), 11), QStringLiteral("a"),
                      QStringLiteral("Employee's SSN"))
          << numbered(control, QStringLiteral("d"), QStringLiteral("Control Number"))
          << numbered(recipient(QStringLiteral("txtFName"), QStringLiteral("EE_FNAME"), 15), QStringLiteral("e"),
                      QStringLiteral("Employee's first name and initial"))
          << middle
          << numbered(recipient(QStringLiteral("txtLName"), QStringLiteral("EE_LNAME"), 20), QString(),
                      QStringLiteral("Last name"))
          << numbered(recipient(QStringLiteral("txtSuffix"), QStringLiteral("EE_SUFFIX"), 3), QString(),
                      QStringLiteral("Suff."))
          << numbered(recipient(QStringLiteral("txtEmp_Address1"), QStringLiteral("EE_ADDR1"), 40),
                      QStringLiteral("f"), QStringLiteral("Employee's address, city, state and ZIP code"))
          << street2 << city;

    // Boxes 1 to 11 (box 9 has no caption and is not shown).
    Box wages = money(QStringLiteral("txt1"), QStringLiteral("WAGES"), QStringLiteral("1"),
                      QStringLiteral("Wages, tips, other comp."), true);
    // The only box on which this table sets the flag.
    wages.DropsCommas = true;
    // The trailing true marks the boxes that count as entered amounts: 1, 3, 5, 7, 8, 10 and 11.
    // The taxes in boxes 2, 4 and 6 do not count, nor does box 9, so tax withheld alone does not
    // make an entered amount.
    boxes << wages
          << money(QStringLiteral("txt2"), QStringLiteral("FEDTX_WH"), QStringLiteral("2"),
                   QStringLiteral("Fed. income tax withheld"))
          << money(QStringLiteral("txt3"), QStringLiteral("SS_WAGES"), QStringLiteral("3"),
                   QStringLiteral("Social security wages"), true)
          << money(QStringLiteral("txt4"), QStringLiteral("SSTX_WH"), QStringLiteral("4"),
                   QStringLiteral("Social security tax withheld"))
          << money(QStringLiteral("txt5"), QStringLiteral("MED_WAGES"), QStringLiteral("5"),
                   QStringLiteral("Medicare wages and tips"), true)
          << money(QStringLiteral("txt6"), QStringLiteral("MEDTX_WH"), QStringLiteral("6"),
                   QStringLiteral("Medicare tax withheld"))
          << money(QStringLiteral("txt7"), QStringLiteral("SS_TIPS"), QStringLiteral("7"),
                   QStringLiteral("Social security tips"), true)
          << money(QStringLiteral("txt8"), QStringLiteral("ALLOC_TIPS"), QStringLiteral("8"),
                   QStringLiteral("Allocated tips"), true)
          << money(QStringLiteral("txt9"), QStringLiteral("ADV_EIC"), QStringLiteral("9"), QString())
          << money(QStringLiteral("txt10"), QStringLiteral("DEP_BENF"), QStringLiteral("10"),
                   QStringLiteral("Dependent care benefits"), true)
          << money(QStringLiteral("txt11"), QStringLiteral("NON_AMT"), QStringLiteral("11"),
                   QStringLiteral("Nonqualified plans"), true);

    // Box 12 line a, the three box 13 check boxes, then lines b to d.
    boxes << box12Line(1, QStringLiteral("BX13_AMT1"));
    boxes << checkBox(QStringLiteral("txtStat_E"), QStringLiteral("STAT_EE"), QStringLiteral("Statutory employee"))
          << checkBox(QStringLiteral("txtRetire"), QStringLiteral("RET_PLN"), QStringLiteral("Retirement Plan"))
          << checkBox(QStringLiteral("txtSickPay"), QStringLiteral("SICKPAY"), QStringLiteral("Third-party sick pay"));
    boxes << box12Line(2, QStringLiteral("BOX13_LN2")) << box12Line(3, QStringLiteral("BOX13_LN3"))
          << box12Line(4, QStringLiteral("BOX13_LN4"));

    // Box 14: four lines of free text in capitals; the first two count as amounts.
    for (int n = 1; n <= 4; ++n) {
        Box other = returnBox(QStringLiteral("Text14_") + QString::number(n), QStringLiteral("OTH_LN") + QString::number(n),
                              BoxKind::UpperText, 16);
        // Set by hand because returnBox has no argument for it: these boxes hold text, yet the
        // first two take part in the count of amounts.
        other.CountsAsAmount = n <= 2;
        if (n == 1)
            other = numbered(other, QStringLiteral("14"), QStringLiteral("Other"));
        boxes << other;
    }

    boxes << stateLineRows(1).boxes << stateLineRows(2).boxes;
    return boxes;
}

QList<Box> screenBoxes()
{
    // Holders of keys and of pieces of names and city lines; work() gets a name and a group but no
    // column. They are read by name like other boxes: txtCompanyID gives frmW2 the payer's key,
    // and txtTYPE takes the payer's kind.
    QList<Box> boxes;
    // The keys, the record number and the payer's kind and city pieces stay through every clear.
    for (const char* name : {"txtCompanyID", "lblIDClient", "txtNameList", "txtIndex", "txtTYPE", "txtCity",
                             "txtState", "txtZip"})
        boxes << work(QString::fromLatin1(name), BoxGroup::Kept);
    // The employee's key and pieces are the employee clear's alone: the full clear keeps them.
    for (const char* name : {"txtPersID", "txtFull", "txtEE_City", "txtEE_State", "txtEE_Zip"}) {
        Box holder = work(QString::fromLatin1(name), BoxGroup::Recipient);
        holder.FullClearKeeps = true;
        boxes << holder;
    }
    return boxes;
}

} // namespace

const QStringList& Box12CodesW2()
{
    // Built on the first call and shared by the four code lists. The order here is the order of
    // the list on the screen, and the empty first entry lets a line go without a code: 28 entries
    // in all, 27 of them codes.
    static const QStringList codes = {QString(), "A",  "B",  "C",  "D",  "E",  "F",  "G",  "H",  "J",
                                      "K",       "L",  "M",  "N",  "P",  "Q",  "R",  "S",  "T",  "V",
                                      "W",       "Y",  "Z",  "AA", "BB", "CC", "DD", "EE"};
    return codes;
}

const BoxTable& BoxesW2()
{
    // Built once, on the first call, and kept until the program ends, so the address FormW2 stores
    // in f.Boxes stays valid.
    static const BoxTable table(QStringLiteral("W2"), boundBoxes(), screenBoxes());
    return table;
}

const ReturnForm& FormW2()
{
    // The lambda runs once, on the first call. It must not call FormW2 while it runs, since a
    // static may not be entered again during its own initialisation; OwnVerify does call it, but
    // only when a save runs the check, after the form is complete.
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("W2");
        f.PurgeLabel = QStringLiteral("Clear W2");
        f.TaxCountText = QStringLiteral("This employee has 2 forms.");
        f.PlaceholderMarks = true;
        f.RecipientClearEmptiesFirst = {BoxGroup::Account};
        f.Boxes = &BoxesW2();
        f.InsertRecipientLabel = QStringLiteral("Person.InsertEmp");
        f.NewRecipientHoldsSsn = true;
        f.Lines.States = {stateLineRows(1).line, stateLineRows(2).line};
        for (const char* n : {"1", "2"}) {
            const QString i = QString::fromLatin1(n);
            // The fields go by position: local tax box, locality box, local wages box, tax column
            // and an empty last one. For "2" these are txt19_2, txt20_2, txt18_2 and LOCTX_LN2.
            f.Lines.Locals.append({QStringLiteral("txt19_") + i, QStringLiteral("txt20_") + i,
                                   QStringLiteral("txt18_") + i, QStringLiteral("LOCTX_LN") + i, {}});
        }
        // Cleared so that no default name stands here, as the W-2's table has no such box. The
        // payer's phone and the recipient's second name are cleared below for the same reason.
        f.CorrectedBox.clear();
        f.AccountBox = QStringLiteral("txtControl");
        f.AccountLeaveDropsApostrophes = false;
        f.PayerTinEinOnly = true;
        f.PayerTinBox = QStringLiteral("txtComp_ID");
        f.PayerNameBox = QStringLiteral("txtAddress1");
        f.PayerName2Box = QStringLiteral("txtComp2");
        f.PayerAddress1Box = QStringLiteral("txtAddress2");
        f.PayerAddress2Box = QStringLiteral("txtAddress3");
        // The state comes from the holder txtState of screenBoxes, while the city line named next
        // is the visible box txtState_Zip.
        f.PayerStateBox = QStringLiteral("txtState");
        f.PayerCityLineBox = QStringLiteral("txtState_Zip");
        f.PayerPhoneBox.clear();
        f.TinBox = QStringLiteral("txtSSN");
        f.FirstNameBox = QStringLiteral("txtFName");
        f.LastNameBox = QStringLiteral("txtLName");
        f.Name2Box.clear();
        f.NameList = NameListLayout::ThreeBlanks;
        f.AddressBox = QStringLiteral("txtEmp_Address1");
        f.Address2Box = QStringLiteral("txtEmp_Address2");
        f.CityLineBox = QStringLiteral("txtEmp_City");
        f.EmployeeTin = true;
        f.AppliedForTestedOnLeave = true;
        f.Finished = FinishedRule::Predicate;
        // Goes with FinishedRule::Predicate above. As money() turns CountsForFinished off for the
        // amounts, this function has to answer for them.
        f.FinishedTest = &FinishedW2;
        f.TransactionColumn = QStringLiteral("WAGES");
        f.TransactionPrefix = QStringLiteral("Trans:  ");
        // The W-2's chain of checks, after the test that every amount box holds an amount.
        f.OwnVerify = [](const ReturnValues& values, EinPrefixLookup&) -> std::optional<CheckFailure> {
            // The first failure ends the check. VerifyW2 comes second and can therefore count on
            // amount boxes that have already passed. The EIN prefixes are not used, which is why
            // that parameter has no name.
            if (std::optional<CheckFailure> amount = CheckAmountBoxes(FormW2(), values))
                return amount;
            return VerifyW2(values);
        };
        f.BeforeUpdate = [](DBObj& db, const ReturnValues& values) {
            return EnsureStateIDW2(db, values, 1) && EnsureStateIDW2(db, values, 2);
        };
        f.AfterCopies = [](DBObj& db, const ReturnValues& values) {
            // Without a payer key the step reports failure and does not touch the database.
            const std::optional<qint64> payerKey = values.companyKey();
            return payerKey && UpdateCompIDW2(db, *payerKey);
        };
        f.SaveCopies.LastNameWithSuffix = true;
        f.SaveCopies.OwnTableCopies = true;
        f.SaveCopies.NeedPayerTin = true;
        f.NewAddress = NewRecipientAddress::LinesThenPool;
        // Nine digits before the point, so 999,999,999.99 is the largest amount; the refusal on
        // the next line is the message for a larger one.
        f.AmountDigits = W2Facts::kAmountDigits;
        f.AmountRefusal = MaxAmountW2Message();
        f.InstructionSheet = QStringLiteral("iw2-w3-w2c-w3c.pdf");
        // Called last because it works on the facts set above; its result, not f, becomes the
        // form.
        return CompleteReturnForm(f);
    }();
    return form;
}
