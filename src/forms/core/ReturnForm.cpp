/*
 * Completes and checks the description of a return form, and answers questions about its texts,
 * box looks and typing limits. CompleteReturnForm takes a partly filled form, copies table, key
 * columns and captions from the form type and the schema, and then tests every box, role, line and
 * column rule it knows against the box table and the schema. The first mismatch throws through
 * refuse. The small ReturnForm methods read the fields as they stand, so those that use Caption or
 * Table need a completed form.
 */
#include "ReturnForm.h"

#include <QSet>

#include <stdexcept>

#include "AmountBox.h"
#include "FormTypes.h"
#include "SchemaRegistry.h"

namespace {

// Being noreturn, it lets callers use a pointer straight after its null check. The form key leads
// the text, so the exception tells which form is at fault.
[[noreturn]] void refuse(const ReturnForm& form, const QString& fault)
{
    throw std::logic_error(QString(form.FormKey + QStringLiteral(": ") + fault).toStdString());
}

// Only the prefix of the e-file table name decides; any other name, an empty one included, gives
// None.
EfileAgency agencyOf(const FormType& type)
{
    if (type.EfileTable.startsWith(QLatin1String("IRS_")))
        return EfileAgency::IRS;
    if (type.EfileTable.startsWith(QLatin1String("SSA_")))
        return EfileAgency::SSA;
    return EfileAgency::None;
}

} // namespace

// The recipient lines are listed in every case, while the payer and amount lines depend on the
// flags. An empty Amount adds no line, so a form can do without it.
QString RequiredFieldLines::text(bool payerNameEmpty, bool amountEntered) const
{
    QStringList lines;
    if (payerNameEmpty)
        lines << Payer;
    lines << Recipient;
    if (!amountEntered && !Amount.isEmpty())
        lines << Amount;
    return lines.join(QStringLiteral("\r\n"));
}

RequiredFieldLines DefaultRequiredFieldLines()
{
    RequiredFieldLines lines;
    lines.Payer = {QStringLiteral("- Payer name is required."), QStringLiteral("- Payer address 1 is required."),
                   QStringLiteral("- Payer city is required."), QStringLiteral("- Payer State is required."),
                   QStringLiteral("- Payer ZIP is required."), QStringLiteral("- Payer phone is required."),
                   QStringLiteral("- Payer Federal identification number is required.")};
    lines.Recipient = {QStringLiteral("- Recipient identification number is required."),
                       QStringLiteral("- Recipient name is required."),
                       QStringLiteral("- Recipient address 1 is required."),
                       QStringLiteral("- Recipient city is required."), QStringLiteral("- Recipient State is required."),
                       QStringLiteral("- Recipient ZIP is required.")};
    lines.Amount = QStringLiteral("- Please enter at least one Amount.");
    return lines;
}

// Each item carries its own leading space, so the word "Filer" gives "- Filer name is required.".
// The recipient's address line has no "1" here, unlike the default lines.
RequiredFieldLines NamedRequiredFieldLines(const QString& payerWord, const QString& recipientWord,
                                           const QString& amountLine)
{
    RequiredFieldLines lines;
    for (const char* item : {" name", " address 1", " city", " State", " ZIP", " phone",
                             " Federal identification number"})
        lines.Payer << QStringLiteral("- ") + payerWord + QString::fromLatin1(item) + QStringLiteral(" is required.");
    for (const char* item : {" identification number", " name", " address", " city", " State", " ZIP"})
        lines.Recipient << QStringLiteral("- ") + recipientWord + QString::fromLatin1(item)
                               + QStringLiteral(" is required.");
    lines.Amount = amountLine;
    return lines;
}

QString ReturnForm::quotedTable() const
{
    return u'[' + Table + u']';
}

QString ReturnForm::addedNotice() const
{
    return QStringLiteral("New ") + Caption + QStringLiteral(" form added.");
}

QString ReturnForm::updatedNotice() const
{
    return Caption + QStringLiteral(" form updated.");
}

Message ReturnForm::dataEditedQuestion() const
{
    return Message::fromStyle(
        QStringLiteral("you have unsaved data.  Click Save on the form screen to save your data and continue."),
        int(MsgButtons::YesNo) + int(MsgIcon::Question), Caption);
}

bool ReturnForm::tinKindShown() const
{
    return TinKind == TinKindBox::Shown || tinKindClickable();
}

bool ReturnForm::tinKindClickable() const
{
    return TinKind == TinKindBox::Clickable || TinKind == TinKindBox::Tickable;
}

// Tickable is the kind that is shown and clickable yet does not lay out, so this cannot be
// replaced by tinKindShown. Hidden is the opposite case: not shown, but it does lay out.
bool ReturnForm::tinKindLaysOut() const
{
    return TinKind == TinKindBox::Hidden || TinKind == TinKindBox::Shown || TinKind == TinKindBox::Clickable;
}

// The face comes from the box, else from the form, else from kBoxTextFace. The two TIN boxes and
// the void and corrected marks are bold whatever the box itself says.
TextLook ReturnForm::boxLook(const Box& box) const
{
    const bool tin = box.Name == TinBox || box.Name == PayerTinBox;
    const bool flag = box.Name == VoidBox || box.Name == CorrectedBox;
    const ScreenFace face = box.Face ? *box.Face : BoxFace ? *BoxFace : kBoxTextFace;
    return {face, box.Points > 0 ? box.Points : BoxPoints, box.Bold || tin || flag, false};
}

// The first entry of that name wins; a control without one keeps the look passed in.
TextLook ReturnForm::controlLook(const QString& name, const TextLook& usual) const
{
    for (const ControlLook& look : Face.Looks) {
        if (look.Name == name)
            return look.Look;
    }
    return usual;
}

Message ReturnForm::notAnAmountRefusal() const
{
    return NotAnAmountMessage(AmountRefusal.title);
}

int ReturnForm::amountEditLength() const
{
    return AmountDigits + 3;
}

// Amount boxes ignore their own limits. For the rest, kNoTypingLimit is tested first and answers
// 0, then a positive TypedLimit wins, and otherwise MaxLength applies: a TypedLimit of 0 with a
// MaxLength of 40 gives 40.
int ReturnForm::typedLimit(const Box& box) const
{
    if (IsAmountKind(box.Kind))
        return amountEditLength();
    if (box.TypedLimit == kNoTypingLimit)
        return 0;
    return box.TypedLimit > 0 ? box.TypedLimit : box.MaxLength;
}

// Roles left empty are skipped, so a form need not have every role. A new role field has to be
// added to this list, or CompleteReturnForm will not check that its box exists.
QStringList ReturnForm::roleBoxes() const
{
    QStringList names;
    for (const QString* role :
         {&VoidBox, &CorrectedBox, &AccountBox, &PayerTinBox, &PayerNameBox, &PayerName2Box, &PayerAddress1Box,
          &PayerAddress2Box, &PayerCityBox, &PayerStateBox, &PayerZipBox, &PayerCityLineBox, &PayerPhoneBox,
          &TinBox, &FirstNameBox, &LastNameBox, &MiddleBox, &SuffixBox, &Name2Box, &AddressBox, &Address2Box,
          &CityBox, &StateBox, &ZipBox, &CityLineBox, &PayerKeyBox, &RecipientKeyBox, &RecordBox}) {
        if (!role->isEmpty())
            names.append(*role);
    }
    return names;
}

// Works on its own copy and returns it, so a refused form leaves the caller's original unchanged.
ReturnForm CompleteReturnForm(ReturnForm form)
{
    const FormType* type = FormTypes::byKey(form.FormKey);
    if (!type || type->Summary)
        refuse(form, QStringLiteral("no return form type of that key"));
    if (!form.Boxes)
        refuse(form, QStringLiteral("no box table"));
    const SchemaTable* table = SchemaRegistry::instance().table(type->Table);
    if (!table)
        refuse(form, QStringLiteral("no table ") + type->Table);
    if (form.Boxes->table().compare(type->Table, Qt::CaseInsensitive) != 0)
        refuse(form, QStringLiteral("box table bound to ") + form.Boxes->table());

    form.Caption = type->Caption;
    form.Table = type->Table;
    form.PersonFlagColumn = type->PersonFlagColumn;
    // The schema's TIN column takes precedence; the form type's is used only when the schema names
    // none.
    form.TinColumn = table->TinColumn.isEmpty() ? type->TinColumn : table->TinColumn;
    form.PayerKeyColumn = table->PayerKeyColumn;
    form.RecipientKeyColumn = table->RecipientKeyColumn;
    form.RecordColumn = table->ReturnKeyColumn;
    form.Agency = agencyOf(*type);
    // The form type's test picks the column and its two values here. The form's own Finished rule
    // is a separate setting, checked further down.
    if (type->Finished == FinishedTest::YearMark) {
        form.FinishedColumn = QStringLiteral("YEAR");
        form.FinishedValue = QStringLiteral("X");
        form.UnfinishedValue = QString(QLatin1String(""));
    } else {
        form.FinishedColumn = QStringLiteral("FINISHED");
        form.FinishedValue = -1;
        form.UnfinishedValue = 0;
    }
    // Depends on Caption having been filled above; a caption the form already gives is kept.
    if (form.ScreenCaption.isEmpty())
        form.ScreenCaption = QStringLiteral("Tax Form ") + form.Caption;
    if (form.PayerKeyColumn.isEmpty() || form.RecipientKeyColumn.isEmpty() || form.RecordColumn.isEmpty())
        refuse(form, QStringLiteral("the return table has no payer, recipient or record key"));

    // The set serves twice: it finds duplicates now, and the role, line and rule checks below look
    // names up in it.
    QSet<QString> names;
    for (const QString& name : form.Boxes->names()) {
        if (names.contains(name))
            refuse(form, QStringLiteral("box named twice: ") + name);
        names.insert(name);
    }
    for (const Box& box : form.Boxes->boxes()) {
        if (!table->Def.Field(box.Column))
            refuse(form, QStringLiteral("box ") + box.Name + QStringLiteral(" names no column: ") + box.Column);
    }
    for (const QString& role : form.roleBoxes()) {
        if (!names.contains(role))
            refuse(form, QStringLiteral("no box for the role ") + role);
    }
    for (const QString& box : form.Lines.boxes()) {
        if (!names.contains(box))
            refuse(form, QStringLiteral("a line names no box: ") + box);
    }
    // Being in the table is not enough for these: boundBox has to find them.
    for (const QString& box : form.UnquotedBoxes + form.ScreenUnquotedBoxes) {
        if (!form.Boxes->boundBox(box))
            refuse(form, QStringLiteral("an unquoted box is no bound box: ") + box);
    }
    QStringList named = form.UpdateRequires + form.ReturnBoxesClearedAfterTin;
    if (!form.RemovedWhenEmptyBox.isEmpty())
        named << form.RemovedWhenEmptyBox;
    for (const QString& box : named) {
        if (!names.contains(box))
            refuse(form, QStringLiteral("a rule names no box: ") + box);
    }
    // A column with a box is refused too, since its value belongs to the box and emptying it would
    // conflict with what the box holds.
    for (const QString& column : form.UpdateEmptiesColumns + form.NewRowEmptiesColumns) {
        if (!table->Def.Field(column) || form.Boxes->boxForColumn(column))
            refuse(form, QStringLiteral("an emptied column is no column or has a box: ") + column);
    }
    // Only a box with neither a codes table nor a codes column is passed over; one that gives just
    // half of the pair goes on to the look-up.
    for (const Box& box : form.Boxes->boxes()) {
        if (box.CodesTable.isEmpty() && box.CodesColumn.isEmpty())
            continue;
        const SchemaTable* codes = SchemaRegistry::instance().table(box.CodesTable);
        if (!codes || !codes->Def.Field(box.CodesColumn))
            refuse(form, QStringLiteral("code list ") + box.Name + QStringLiteral(" names no column: ")
                             + box.CodesTable + u'.' + box.CodesColumn);
    }
    for (const StateLine& line : form.Lines.States) {
        // TaxColumn is checked along with the blanked columns, so a state line cannot leave it
        // empty unless the schema had a column of that name.
        const QStringList columns = QStringList(line.BlankedColumns) << line.TaxColumn;
        for (const QString& column : columns) {
            if (!table->Def.Field(column))
                refuse(form, QStringLiteral("a state line names no column: ") + column);
        }
    }
    // A pair message is demanded only where one of the two pair checks is on and could need to
    // show it.
    for (const StateLine& line : form.Lines.States) {
        if (line.PairText.isEmpty() && (line.PairCheckOnSave || line.PairCheckOnLeave))
            refuse(form, QStringLiteral("a state line without its pair message: ") + line.CodeBox);
    }
    // The record column stands in before the test, so the fallback is checked against the schema
    // as well.
    if (form.TransactionColumn.isEmpty())
        form.TransactionColumn = form.RecordColumn;
    if (!table->Def.Field(form.TransactionColumn))
        refuse(form, QStringLiteral("no transaction column ") + form.TransactionColumn);
    // Caught here, a missing predicate stops the form at completion instead of when the finished
    // test is first needed.
    if (form.Finished == FinishedRule::Predicate && !form.FinishedTest)
        refuse(form, QStringLiteral("a finished predicate is named but not given"));
    if (form.Finished == FinishedRule::YearMark && !form.Boxes->boxForColumn(QStringLiteral("YEAR")))
        refuse(form, QStringLiteral("the year mark has no box"));
    // Covers every box of kind Date, whether or not it has a role or appears in a line.
    for (const Box& box : form.Boxes->boxes()) {
        if (box.Kind == BoxKind::Date && box.DateInvalidText.isEmpty())
            refuse(form, QStringLiteral("date box without its message: ") + box.Name);
    }
    return form;
}
