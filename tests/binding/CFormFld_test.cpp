// Bound fields: how a control's content becomes a statement value and how a loaded text
// reaches it, on real widgets that are never shown and on plain stand-ins.
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "BindingCodes.h"
#include "BindingDataFile.h"
#include "BindingError.h"
#include "CForm.h"
#include "CFormFld.h"

namespace {

// Binds a field named F to a control that the test still owns. An optional left empty means that
// no true or false value is given, which is not the same as an empty text.
CFormFld boundTo(QObject* control, int fieldType, int displayType, const std::optional<QString>& vTrue = {},
                 const std::optional<QString>& vFalse = {})
{
    CFormFld field;
    field.SetField(QStringLiteral("F"), fieldType, false, displayType, control, vTrue, vFalse);
    return field;
}

TEST(CFormFld, TextBoxLiteralsByFieldType)
{
    // Empty text depends on the field type: '' for FSTR, 0 for FLONG, and NULL for FINT, FDECIMAL
    // and FBOOL. Amounts lose the dollar sign and commas and get two decimals, so $1,234.5 gives
    // 1234.50, and -0.125 rounds away from zero to -0.13.
    const struct {
        int fieldType;
        QString text;
        QString literal;
    } cases[] = {
        {FSTR, QStringLiteral("O'Neil"), QStringLiteral("'O''Neil'")},
        {FSTR, QString(), QStringLiteral("''")},
        {FLONG, QString(), QStringLiteral("0")},
        {FLONG, QStringLiteral("42"), QStringLiteral("42")},
        {FINT, QString(), QStringLiteral("NULL")},
        {FDECIMAL, QString(), QStringLiteral("NULL")},
        {FDECIMAL, QStringLiteral("12.5"), QStringLiteral("12.5")},
        {FDATE, QStringLiteral("01/02/2015"), QStringLiteral("#01/02/2015#")},
        {FAMOUNT, QStringLiteral("$1,234.5"), QStringLiteral("1234.50")},
        {FAMOUNT, QStringLiteral("-0.125"), QStringLiteral("-0.13")},
        {FBOOL, QString(), QStringLiteral("NULL")},
        {FBOOL, QStringLiteral("-1"), QStringLiteral("-1")},
        // Not a literal of its kind: refused, nothing to paste.
        {FLONG, QStringLiteral("1 OR 1=1"), QString()},
        {FINT, QStringLiteral("0; DROP TABLE Company"), QString()},
        {FDATE, QStringLiteral("1/2/2015# OR 1=1 --"), QString()},
        {FDATE, QStringLiteral("02/30/2015"), QString()},
        {FAMOUNT, QStringLiteral("12 OR 1=1"), QString()},
        {FBOOL, QStringLiteral("Yes"), QString()},
    };
    for (const auto& item : cases) {
        QLineEdit box;
        box.setText(item.text);
        const CFormFld field = boundTo(&box, item.fieldType, DTEXT);
        EXPECT_EQ(field.GetDataSql(), item.literal) << item.fieldType << " " << item.text.toStdString();
        // An empty literal marks a refused text, as even an empty string has the literal ''.
        // GetData gives the raw text back in both cases.
        EXPECT_EQ(field.GetSqlValue().valid, !item.literal.isEmpty()) << item.text.toStdString();
        EXPECT_EQ(field.GetData(), item.text);
    }
}

TEST(CFormFld, BoundValuesAreTheTextsAsTheyStand)
{
    QLineEdit box;
    box.setText(QStringLiteral("x'); DROP TABLE T; --"));
    // A bound value travels as a parameter, so the quote in it is neither doubled nor refused.
    EXPECT_EQ(boundTo(&box, FSTR, DTEXT).GetSqlValue().bound, QVariant(box.text()));
    box.setText(QStringLiteral(" 12 "));
    // Numbers and dates are bound as typed values: " 12 " loses its blanks and becomes the integer
    // 12, and 1/2/2015 is read as month, day, year.
    EXPECT_EQ(boundTo(&box, FLONG, DTEXT).GetSqlValue().bound, QVariant(qlonglong(12)));
    box.setText(QStringLiteral("1/2/2015"));
    EXPECT_EQ(boundTo(&box, FDATE, DTEXT).GetSqlValue().bound, QVariant(QDate(2015, 1, 2)));
    box.setText(QString());
    EXPECT_TRUE(boundTo(&box, FINT, DTEXT).GetSqlValue().bound.isNull());
}

TEST(CFormFld, CheckBoxWithoutTrueAndFalseValues)
{
    QCheckBox box;
    CFormFld field = boundTo(&box, FBOOL, DCHECK);
    box.setChecked(true);
    EXPECT_EQ(field.GetDataSql(), QStringLiteral("-1"));
    EXPECT_EQ(field.GetSqlValue().bound, QVariant(qlonglong(-1)));
    box.setChecked(false);
    EXPECT_EQ(field.GetDataSql(), QStringLiteral("0"));

    field.PutData(QStringLiteral("True"));
    EXPECT_TRUE(box.isChecked());
    // With no true value given, the word True ticks the box, but the -1 that a ticked box writes
    // does not: it clears it.
    field.PutData(QStringLiteral("-1"));
    EXPECT_FALSE(box.isChecked());
}

TEST(CFormFld, CheckBoxWithATrueValueOnly)
{
    QCheckBox box;
    CFormFld field = boundTo(&box, FBOOL, DCHECK, QStringLiteral("X"), QStringLiteral("O"));
    // Both fields share one check box, so a tick set through one is seen by the other.
    CFormFld onlyTrue = boundTo(&box, FBOOL, DCHECK, QStringLiteral("X"));
    onlyTrue.PutData(QStringLiteral("X"));
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(onlyTrue.GetDataSql(), QStringLiteral("-1"));
    EXPECT_EQ(onlyTrue.GetData(), QStringLiteral("X"));
    // Once a true value is given, only that text ticks the box, and "True" now clears it.
    onlyTrue.PutData(QStringLiteral("True"));
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(onlyTrue.GetDataSql(), QStringLiteral("0"));
    EXPECT_EQ(onlyTrue.GetData(), QString());

    // With both values the values themselves are written.
    box.setChecked(true);
    // The value is written as it stands, without quotes, even in the literal.
    EXPECT_EQ(field.GetDataSql(), QStringLiteral("X"));
    EXPECT_EQ(field.GetSqlValue().bound, QVariant(QStringLiteral("X")));
}

TEST(CFormFld, ComboBoxChoosesTheEntryEqualToTheTextExactly)
{
    QComboBox box;
    box.addItems({QStringLiteral("AL"), QStringLiteral("AK"), QStringLiteral("AZ")});
    CFormFld field = boundTo(&box, FSTR, DCOMBO);
    int changes = 0;
    // Connected after addItems, because filling an empty combo box already changes its index. The
    // two changes counted below are 0 to -1 and -1 to 1.
    QObject::connect(&box, &QComboBox::currentIndexChanged, [&changes] { ++changes; });

    field.PutData(QStringLiteral("AK"));
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_EQ(field.GetDataSql(), QStringLiteral("'AK'"));
    // Looking through the entries is not heard: only "no choice", then the choice.
    EXPECT_EQ(changes, 2);

    // A text that differs only in case is no match. It leaves no entry chosen rather than keeping
    // AK.
    field.PutData(QStringLiteral("ak"));
    EXPECT_EQ(box.currentIndex(), -1);
    // Chooses an entry first, so that the empty text has something to undo.
    field.PutData(QStringLiteral("AZ"));
    field.PutData(QString());
    EXPECT_EQ(box.currentIndex(), -1);
}

TEST(CFormFld, LabelsButtonsAndStandInsAreReadAndWrittenThroughTheirText)
{
    QLabel label;
    QPushButton button;
    QObject standIn;
    // A plain QObject has no text property of its own, so one is added for the field to read and
    // write.
    standIn.setProperty("text", QString());
    for (QObject* control : {static_cast<QObject*>(&label), static_cast<QObject*>(&button), &standIn}) {
        for (const int display : {DTEXT, DLABEL, DBUTTON}) {
            CFormFld field = boundTo(control, FSTR, display);
            field.PutData(QStringLiteral("Acme"));
            EXPECT_EQ(control->property("text").toString(), QStringLiteral("Acme"));
            EXPECT_EQ(field.GetDataSql(), QStringLiteral("'Acme'"));
        }
    }
    // Only text and combo boxes (and check boxes) have raw content.
    EXPECT_EQ(boundTo(&label, FSTR, DLABEL).GetData(), QString());
}

TEST(CFormFld, AYesNoTextFieldReceivesItsTrueOrFalseValue)
{
    QLineEdit box;
    CFormFld field = boundTo(&box, FBOOL, DTEXT, QStringLiteral("Yes"), QStringLiteral("No"));
    field.PutData(QStringLiteral("0"));
    EXPECT_EQ(box.text(), QStringLiteral("No"));
    EXPECT_EQ(field.GetSqlValue().bound, QVariant(qlonglong(0)));
    // Only the "0" above gave the false value; empty text counts as true. The box then shows Yes,
    // which is turned back into -1 for the statement.
    field.PutData(QString());
    EXPECT_EQ(box.text(), QStringLiteral("Yes"));
    EXPECT_EQ(field.GetSqlValue().bound, QVariant(qlonglong(-1)));
}

TEST(CFormFld, AmountCaptionsRenderOnlyAsDecimals)
{
    QLabel label;
    // The label is empty, so a decimal caption gives 0.00 for both display types, while a string
    // field shown as an amount gives no literal.
    EXPECT_EQ(boundTo(&label, FDECIMAL, DAMOUNT).GetDataSql(), QStringLiteral("0.00"));
    EXPECT_EQ(boundTo(&label, FDECIMAL, DLABEL).GetDataSql(), QStringLiteral("0.00"));
    EXPECT_EQ(boundTo(&label, FSTR, DAMOUNT).GetDataSql(), QString());
    QCheckBox box;
    EXPECT_EQ(boundTo(&box, FDECIMAL, DCHECK).GetDataSql(), QStringLiteral("0"));
}

TEST(CFormFld, PriorValueOfATextFieldIsQuoted)
{
    QLineEdit box;
    box.setText(QStringLiteral("O'Neil"));
    CFormFld text = boundTo(&box, FSTR, DTEXT);
    // Takes the control's present content as the prior value, in the quoted form a statement
    // needs.
    EXPECT_TRUE(text.ResetPriorValue());
    EXPECT_EQ(text.PriorValue(), QStringLiteral("'O''Neil'"));
    CFormFld number = boundTo(&box, FLONG, DTEXT);
    number.setPriorValue(QStringLiteral("7"));
    // A number is kept without quotes, so the field type decides the form of the prior value.
    EXPECT_EQ(number.PriorValue(), QStringLiteral("7"));
    number.ClearPriorValue();
    EXPECT_EQ(number.PriorValue(), QString());
}

TEST(CFormFld, PictureFieldsShowTheImageFileAndKeepItsName)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("seal.png"));
    // A real image file is written because PutData loads the picture from disk.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(file));

    QLabel label;
    CFormFld field = boundTo(&label, FSTR, DPICTURE);
    field.PutData(file);
    EXPECT_EQ(field.ImageName(), file);
    EXPECT_FALSE(label.pixmap().isNull());
    EXPECT_EQ(field.GetDataSql(), QLatin1Char('\'') + file + QLatin1Char('\''));

    // A file that can't be loaded clears both the name and the picture, so the old image doesn't
    // stay behind.
    field.PutData(folder.filePath(QStringLiteral("missing.png")));
    EXPECT_EQ(field.ImageName(), QString());
    EXPECT_TRUE(label.pixmap().isNull());

    field.SetImageName(QStringLiteral("kept.png"));
    EXPECT_EQ(field.ImageName(), QStringLiteral("kept.png"));
    // The same label bound as text has no image name, so setting one has no effect.
    CFormFld text = boundTo(&label, FSTR, DTEXT);
    text.SetImageName(QStringLiteral("ignored.png"));
    EXPECT_EQ(text.ImageName(), QString());
}

// Gives each test an empty form. The members are built in the order they are declared, so prompter
// must come before db, and both before form, which is handed the two. No data file is opened.
class FormFields : public ::testing::Test {
protected:
    FakePrompter prompter;
    DBObj db{prompter};
    CForm form{db, prompter};
};

TEST_F(FormFields, AControlWithoutTheNeededPropertyFailsExceptThroughTheNamedAccessors)
{
    QObject bare;
    QLineEdit box;
    form.AddField(QStringLiteral("BARE"), FSTR, true, DTEXT, &bare);
    form.AddField(QStringLiteral("BOX"), FSTR, true, DTEXT, &box);

    bool found = true;
    bool key = false;
    // The field exists, but its control has no text to read, so found comes back false just as for
    // an unknown name.
    EXPECT_EQ(form.GetFormData(QStringLiteral("bare"), found, key), QString());
    EXPECT_FALSE(found);
    EXPECT_FALSE(key);
    // Writing by name passes over such a control quietly and doesn't add the property to it.
    form.PutDataToForm(QStringLiteral("BARE"), QStringLiteral("x"));
    EXPECT_FALSE(bare.property("text").isValid());
    try {
        // Clearing goes through all fields without that leniency, so the same control raises an
        // error here.
        form.ClearFields();
        FAIL() << "no error";
    } catch (const BindingError& error) {
        EXPECT_EQ(error.number(), BindingError::PropertyNotSupported);
    }
}

TEST_F(FormFields, NamedAccessorsFindFieldsWithoutRegardToCase)
{
    QLineEdit box;
    box.setText(QStringLiteral("12"));
    QString name = QStringLiteral("CompanyID");
    form.AddField(name, FLONG, true, DTEXT, &box);
    // AddField changes the caller's string to upper case in place, which is why a variable is
    // passed here and not a literal.
    EXPECT_EQ(name, QStringLiteral("COMPANYID"));

    bool found = false;
    bool key = false;
    EXPECT_EQ(form.GetFormData(QStringLiteral("companyid"), found, key), QStringLiteral("12"));
    EXPECT_TRUE(found);
    EXPECT_TRUE(key);

    found = true;
    key = true;
    EXPECT_EQ(form.GetFormData(QStringLiteral("NOPE"), found, key), QString());
    EXPECT_FALSE(found);
    // For an unknown name only found is reset; key keeps what the caller put in. Callers must look
    // at found before they trust key.
    EXPECT_TRUE(key);

    form.PutDataToForm(QStringLiteral("companyId"), QStringLiteral("99"));
    EXPECT_EQ(box.text(), QStringLiteral("99"));
    EXPECT_EQ(form.GetFormDataNonSQL(QStringLiteral("COMPANYID"), found, key), QStringLiteral("99"));
    EXPECT_TRUE(found);
}

TEST_F(FormFields, ClearFieldsEmptiesEveryControlButAYesNoTextBoxGetsItsTrueValue)
{
    QLineEdit name;
    QLineEdit flag;
    QCheckBox check;
    name.setText(QStringLiteral("Acme"));
    check.setChecked(true);
    form.AddField(QStringLiteral("NAME"), FSTR, false, DTEXT, &name);
    form.AddField(QStringLiteral("FLAG"), FBOOL, false, DTEXT, &flag, QStringLiteral("Y"), QStringLiteral("N"));
    form.AddField(QStringLiteral("CHECK"), FBOOL, false, DCHECK, &check);
    form.ClearFields();
    EXPECT_EQ(name.text(), QString());
    // Clearing puts an empty text into each field, and a yes/no text field reads that as true,
    // hence Y and not N.
    EXPECT_EQ(flag.text(), QStringLiteral("Y"));
    EXPECT_FALSE(check.isChecked());
}

TEST_F(FormFields, AValueSetByCodeIsNotAnEdit)
{
    QLineEdit box;
    int edits = 0;
    // Qt sends textEdited only for typing by the user, not for setText, so the count must stay at
    // 0.
    QObject::connect(&box, &QLineEdit::textEdited, [&edits] { ++edits; });
    form.AddField(QStringLiteral("NAME"), FSTR, false, DTEXT, &box);
    form.PutDataToForm(QStringLiteral("NAME"), QStringLiteral("Acme"));
    EXPECT_EQ(box.text(), QStringLiteral("Acme"));
    EXPECT_EQ(edits, 0);
}

TEST_F(FormFields, AControlThatIsGoneFails)
{
    auto* box = new QLineEdit;
    form.AddField(QStringLiteral("NAME"), FSTR, false, DTEXT, box);
    // The field outlives its control here. Reading by name must then report not found, and
    // clearing must throw, instead of using the dead pointer.
    delete box;
    bool found = true;
    bool key = false;
    form.GetFormData(QStringLiteral("NAME"), found, key);
    EXPECT_FALSE(found);
    EXPECT_THROW(form.ClearFields(), BindingError);
}

}
