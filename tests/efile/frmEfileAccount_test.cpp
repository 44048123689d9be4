/*
 * Drives the account wizard as a user would, through its boxes and buttons, against the local fake
 * service. A test queues the service's reply, fills the boxes and clicks Next; then it looks at
 * the step reached, the messages shown, the windows opened, the EfileAccount row and the log.
 * accountStep() counts from -1, so -1, 0 and 1 are Steps 1, 2 and 3. Messages and modal windows
 * are recorded by the shared fixture, and onModal lets a test act inside a window while it is up.
 * Replies have to be queued before the click that sends the request.
 */
#include "frmEfileAccount.h"

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "EfileScreenFixture.h"
#include "RichTextBox.h"
#include "frmEfileLogIn.h"
#include "frmEfileMsg.h"
#include "X11Keys.h"

// Each test starts with a loaded, visible and active screen at Step 1. A test that needs other
// stored data makes a further screen of its own, because this one has already read the row.
class frmEfileAccountTest : public EfileScreenTest {
protected:
    void SetUp() override
    {
        EfileScreenTest::SetUp();
        screen = std::make_unique<frmEfileAccount>(services);
        screen->Form_Load();
        screen->show();
        QApplication::setActiveWindow(screen.get());
        // Several tests move the focus and expect the boxes to react on leaving, which needs an
        // active window. A failure here ends the setup, and the test body is then not run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }

    // Fills both password boxes alike. Next is enabled by hand because setText moves no focus, and
    // the screen enables the button only when a password box is left.
    void fillStep1(const QString& email, const QString& password)
    {
        screen->txtEmail->setText(email);
        screen->txtPassword->setText(password);
        screen->txtConfirmPassword->setText(password);
        screen->cmdNext->setEnabled(true);
    }

    // Values that pass all Step 2 checks. The quotes and the apostrophe in the names exercise the
    // escaping in the request and the change made for storage; company and fax stay empty, so the
    // request has an optional value to leave open.
    void fillStep2()
    {
        screen->txtFName->setText(QStringLiteral("Ann \"Red\""));
        screen->txtLName->setText(QStringLiteral("O'Lee"));
        screen->txtAddress1->setText(QStringLiteral("1 Main St"));
        screen->txtCity->setText(QStringLiteral("Troy"));
        screen->cboState->setEditText(QStringLiteral("NY"));
        screen->txtZip->setText(QStringLiteral("12180"));
        screen->txtPhone->setText(QStringLiteral("(518) 555-1234"));
    }

    // The column name is joined into the SQL text, so pass only names written in the test. The
    // query has no condition, as the tests keep at most one account row.
    QVariant stored(const char* column)
    {
        return scalar(QStringLiteral("SELECT ") + QLatin1String(column) + QStringLiteral(" FROM EfileAccount"));
    }

    std::unique_ptr<frmEfileAccount> screen;
};

TEST_F(frmEfileAccountTest, ANewUserCreatesAnAccountThroughTheThreeStepsAndIsHandedToTheLogIn)
{
    EXPECT_EQ(screen->accountStep(), -1);
    EXPECT_FALSE(screen->cmdNext->isEnabled());
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Create E-File Account"));

    // A password without a symbol.
    fillStep1(QStringLiteral("ann@example.com"), QStringLiteral("abcd1234"));
    screen->cmdNext_Click();
    // The password is refused on the screen itself: both boxes are emptied and the service sees no
    // request.
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Invalid Password Entered|The password entered does not meet the "
                                                  "requirements.  Please enter another password.")});
    EXPECT_TRUE(screen->txtPassword->text().isEmpty());
    EXPECT_TRUE(screen->txtConfirmPassword->text().isEmpty());
    EXPECT_TRUE(service.requests.isEmpty());

    // A new address: the service knows no account, so Step 2.
    const QString password = QStringLiteral("Pa\\ss#word9");
    fillStep1(QStringLiteral("ann@example.com"), password);
    // No message, no user id and both flags false: the address is unknown. The same helper builds
    // the other outcomes; its last flag is set for an account just created, the one before it for
    // an address already known.
    service.answers.enqueue(accountAnswer({}, {}, false, false));
    screen->cmdNext_Click();
    ASSERT_EQ(service.requests.size(), 1);
    EXPECT_EQ(screen->accountStep(), 0);
    EXPECT_TRUE(screen->noAccountRetrieved());
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Create Account Step 2"));
    EXPECT_EQ(screen->lblUserEmail->text(), QStringLiteral("ann@example.com"));
    // Kept as a copy to compare after Step 2, which has to give a new id. 36 characters are 32 hex
    // digits and 4 hyphens.
    const QString firstGuid = screen->installGuid();
    EXPECT_EQ(firstGuid.size(), 36);
    EXPECT_EQ(firstGuid, firstGuid.toLower());

    // Step 2 stores the row without a password and moves to the confirmation.
    fillStep2();
    screen->cmdNext_Click();
    EXPECT_EQ(screen->accountStep(), 1);
    EXPECT_NE(screen->installGuid(), firstGuid);
    EXPECT_EQ(screen->cmdNext->text(), QStringLiteral("Create Account"));
    // The confirmation page shows one star for each character, here 11, so it gives away the
    // length but not the text.
    EXPECT_EQ(screen->confirmedText(QStringLiteral("Password:  ")), QString(password.size(), QLatin1Char('*')));
    EXPECT_EQ(screen->confirmedText(QStringLiteral("Last Name:  ")), QStringLiteral("O'Lee"));
    // The row holds a double quote where the name has an apostrophe: O'Lee is stored as O"Lee,
    // while the page above still shows O'Lee. Code that reads the column has to expect that.
    EXPECT_EQ(stored("Efile_LASTNAME").toString(), QStringLiteral("O\"Lee"));
    EXPECT_EQ(stored("PRODUCTNAME").toString(), QStringLiteral("XL"));
    EXPECT_EQ(stored("Efile_PASSWORD").toString(), QString());
    EXPECT_FALSE(screen->lblAccount->text().contains(password));

    // Step 3: the service creates the account.
    service.answers.enqueue(accountAnswer("\"Account created\"", guid(), false, true));
    screen->cmdNext_Click();
    ASSERT_EQ(service.requests.size(), 2);
    // Without the C++ escapes the body reads "password": "Pa\\ss#word9", which JSON turns back
    // into one backslash.
    EXPECT_TRUE(service.requests[1].body.contains("\"password\": \"Pa\\\\ss#word9\""));
    EXPECT_TRUE(service.requests[1].body.contains("\"firstName\": \"Ann \\\"Red\\\"\""));
    // A company left blank is sent as null, not as an empty string.
    EXPECT_TRUE(service.requests[1].body.contains("\"companyName\": null"));
    EXPECT_EQ(shown().last(), QStringLiteral("Create E-file Account|Your account is successfully created."));
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Account Created"));
    EXPECT_EQ(screen->Label33->text(), QStringLiteral("Account Successfully Created!"));
    EXPECT_EQ(screen->cmdPrevious->text(), QStringLiteral("Close"));
    EXPECT_EQ(stored("UserID").toString(), QString::fromLatin1(guid()));
    EXPECT_EQ(stored("AccountCreated").toString(), QStringLiteral("-1"));
    // The password is still missing from the row after the account exists, so a later log-in can't
    // take it from there.
    EXPECT_EQ(stored("Efile_PASSWORD").toString(), QString());

    const QByteArray log = logBytes();
    // The look-up at Step 1 and the creation at Step 3 each write a block under the same heading.
    EXPECT_EQ(log.count("[CREATE ACCOUNT]\r\n"), 2);
    EXPECT_FALSE(log.contains("Pa\\\\ss#word9"));
    // The tail after the backslash is the same in the plain and the JSON spelling, so this check
    // catches both.
    EXPECT_FALSE(log.contains("ss#word9"));
    EXPECT_FALSE(log.contains("SECRETTOKEN"));

    // "E-file My Forms" hands over to the log-in.
    QString handedUserId;
    // Runs while the log-in window is up inside the click below, so the user id has to be taken
    // here; the window may be gone once the click returns. The variable is declared first because
    // the lambda holds it by reference.
    onModal = [&](QDialog& dialog) {
        if (auto* logIn = qobject_cast<frmEfileLogIn*>(&dialog))
            handedUserId = logIn->userId();
    };
    screen->cmdNext_Click();
    EXPECT_EQ(modals, QStringList{QStringLiteral("frmEfileLogIn")});
    EXPECT_TRUE(gLoginToEfile);
    EXPECT_TRUE(screen->handedOver());
    // The wizard hides itself once it has handed over, so the log-in is not left with the account
    // screen behind it.
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(handedUserId, QString::fromLatin1(guid()));
}

TEST_F(frmEfileAccountTest, AnExistingAccountIsRetrievedAtStepOneAndStoredWithItsUserId)
{
    fillStep1(QStringLiteral("ann@example.com"), QStringLiteral("Good#pass1"));
    service.answers.enqueue(accountAnswer({}, guid(), true, false));
    // One click is enough: a known address with a user id skips Steps 2 and 3 and opens the log-in
    // at once. The row then holds the email, the id and the product key, but no password.
    screen->cmdNext_Click();
    EXPECT_EQ(modals, QStringList{QStringLiteral("frmEfileLogIn")});
    EXPECT_EQ(stored("UserID").toString(), QString::fromLatin1(guid()));
    EXPECT_EQ(stored("Efile_EMAIL").toString(), QStringLiteral("ann@example.com"));
    EXPECT_EQ(stored("PRODUCTKEY").toString(), QStringLiteral("PK-2015"));
    EXPECT_EQ(stored("Efile_PASSWORD").toString(), QString());
    EXPECT_FALSE(logBytes().contains("Good#pass1"));
}

TEST_F(frmEfileAccountTest, AKnownAddressWithAWrongPasswordShowsTheResetWindowAndClosesTheScreen)
{
    fillStep1(QStringLiteral("ann@example.com"), QStringLiteral("Good#pass1"));
    service.answers.enqueue(accountAnswer({}, "00000000-0000-0000-0000-000000000000", true, false));
    QString title;
    QString link;
    // The link is clicked from in here because the reset window exists only during the click on
    // Next. The ASSERT leaves just this lambda; the checks after the click then fail on the empty
    // title and link.
    onModal = [&](QDialog& dialog) {
        auto* message = qobject_cast<frmEfileMsg*>(&dialog);
        ASSERT_NE(message, nullptr);
        title = message->windowTitle();
        link = message->lblWebsite->text();
        message->lblForgotPass_Click();
    };
    screen->cmdNext_Click();
    EXPECT_EQ(modals, QStringList{QStringLiteral("frmEfileMsg")});
    EXPECT_EQ(title, QStringLiteral("Invalid Email/Password Combination"));
    EXPECT_EQ(link, QStringLiteral("https://partner.example.com/General/Reset.aspx?id=77"));
    // The browser has to get the very link that the window shows, and only once.
    EXPECT_EQ(shell.opened, QStringList{link});
    EXPECT_TRUE(gEfileLastLink.isEmpty());   // a reset link is no partner page
    EXPECT_FALSE(screen->isVisible());
    // A failed log-in leaves nothing behind: the email that was typed is not stored either.
    EXPECT_EQ(count(QStringLiteral("EfileAccount")), 0);
}

TEST_F(frmEfileAccountTest, AFailedCreateRequestTellsTheUserAndStaysAtStepThree)
{
    fillStep1(QStringLiteral("ann@example.com"), QStringLiteral("Good#pass1"));
    // A reply that can't be read does not stop the wizard; it counts as no account found.
    service.answers.enqueue("not json");   // unrecognised: on to Step 2
    screen->cmdNext_Click();
    ASSERT_EQ(screen->accountStep(), 0);
    fillStep2();
    screen->cmdNext_Click();
    ASSERT_EQ(screen->accountStep(), 1);

    service.answers.enqueue(accountAnswer("\"Email in use\"", "00000000-0000-0000-0000-000000000000", true, false));
    screen->cmdNext_Click();
    // The service's message is shown with a semicolon put after it. The wizard stays at Step 3, so
    // the user can try again or go back.
    EXPECT_EQ(shown().last(), QStringLiteral("Create E-file Account|Email in use;"));
    EXPECT_TRUE(screen->createFailed());
    EXPECT_EQ(screen->accountStep(), 1);

    // The time-out is read from the settings for each request, so setting it to one second here
    // shortens the wait for the silent service that follows.
    settings.SaveSetting(QStringLiteral("Efile"), QStringLiteral("TimeoutSeconds"), QStringLiteral("1"));
    service.silent = true;
    screen->cmdNext_Click();
    // Only the start and the end are compared, because the text between them is the error wording
    // of the network layer.
    EXPECT_TRUE(shown().last().startsWith(QStringLiteral("Create E-file Account|")));
    EXPECT_TRUE(shown().last().endsWith(
        QStringLiteral("\n\nPlease check your internet connection or call Customer Service: 800-555-0100 for assistance.")));
    EXPECT_EQ(screen->cmdNext->text(), QStringLiteral("Create Account"));
    // Step 2 has already stored the row, so it exists, but without a user id as long as the
    // service has confirmed no account.
    EXPECT_TRUE(stored("UserID").toString().isEmpty());

    // Back returns to Step 2 with the fields unchanged, then to Step 1.
    screen->cmdPrevious_Click();
    EXPECT_EQ(screen->accountStep(), 0);
    EXPECT_EQ(screen->txtCity->text(), QStringLiteral("Troy"));
    screen->cmdPrevious_Click();
    EXPECT_EQ(screen->accountStep(), -1);
    // Going back to Step 1 leaves Next enabled, because the email and both passwords are still in
    // their boxes.
    EXPECT_TRUE(screen->cmdNext->isEnabled());
    EXPECT_EQ(screen->cmdPrevious->text(), QStringLiteral("Cancel"));
}

TEST_F(frmEfileAccountTest, StepTwoChecks)
{
    screen->txtEmail->setText(QStringLiteral("a@b.com"));
    service.answers.enqueue(accountAnswer({}, {}, false, false));
    fillStep1(QStringLiteral("a@b.com"), QStringLiteral("Good#pass1"));
    screen->cmdNext_Click();
    ASSERT_EQ(screen->accountStep(), 0);

    // With all boxes blank, one "Errors" message lists each missing field. As soon as one is
    // filled, a single "Error" names just the first problem, as in the second row. The later rows
    // fall short by little: a first name of 1 character, an address of 3, a city of 2, ZIP texts
    // of 4, 6 and 9, and a phone one digit short.
    const struct {
        const char* first;
        const char* last;
        const char* address;
        const char* city;
        const char* state;
        const char* zip;
        const char* phone;
        const char* message;
    } cases[] = {
        {"", "", "", "", "", "", "", "Errors|* First Name is required.\n* Last Name is required.\n* Address Line 1 is "
                                     "required.\n* City is required.\n* State is required.\n* Zip Code is required.\n* "
                                     "Phone is required.\n"},
        {"Ann", "", "", "", "", "", "", "Error|Last Name is required."},
        {"A", "Lee", "1 Main", "Troy", "NY", "12180", "(518) 555-1234", "Error|Please enter a valid First Name."},
        {"Ann", "Lee", "1 M", "Troy", "NY", "12180", "(518) 555-1234", "Error|Please enter a valid Address Line 1."},
        {"Ann", "Lee", "1 Main", "Ty", "NY", "12180", "(518) 555-1234", "Error|Please enter a valid City."},
        {"Ann", "Lee", "1 Main", "Troy", "N", "12180", "(518) 555-1234", "Error|Please enter a valid State."},
        {"Ann", "Lee", "1 Main", "Troy", "NY", "1218", "(518) 555-1234", "Error|Please enter a valid Zip Code."},
        {"Ann", "Lee", "1 Main", "Troy", "NY", "12180-", "(518) 555-1234", "Error|Please enter a valid Zip Code."},
        {"Ann", "Lee", "1 Main", "Troy", "NY", "12180-123", "(518) 555-1234", "Error|Please enter a valid Zip Code."},
        {"Ann", "Lee", "1 Main", "Troy", "NY", "12180", "(518) 555-123", "Error|Please enter a valid Phone."},
        {"Ann", "Lee", "1 Main", "Troy", "NY", "12180", "", "Error|Phone is required."},
    };
    for (const auto& c : cases) {
        screen->txtFName->setText(QString::fromLatin1(c.first));
        screen->txtLName->setText(QString::fromLatin1(c.last));
        screen->txtAddress1->setText(QString::fromLatin1(c.address));
        screen->txtCity->setText(QString::fromLatin1(c.city));
        screen->cboState->setEditText(QString::fromLatin1(c.state));
        screen->txtZip->setText(QString::fromLatin1(c.zip));
        screen->txtPhone->setText(QString::fromLatin1(c.phone));
        // Each click has to add exactly one message. Without the check on the count, last() could
        // read the message of the row before and pass wrongly.
        const qsizetype before = prompter.shown.size();
        screen->cmdNext_Click();
        ASSERT_EQ(prompter.shown.size(), before + 1) << c.message;
        EXPECT_EQ(shown().last(), QString::fromLatin1(c.message));
        EXPECT_EQ(screen->accountStep(), 0) << c.message;
    }
    // No refused attempt may write a row, and all cases ran on the same screen, so one look at the
    // end is enough.
    EXPECT_EQ(count(QStringLiteral("EfileAccount")), 0);
    // ZIP texts of 5 and 10 characters pass.
    fillStep2();
    screen->txtZip->setText(QStringLiteral("12180-1234"));
    screen->cmdNext_Click();
    EXPECT_EQ(screen->accountStep(), 1);
}

TEST_F(frmEfileAccountTest, TypedPhoneZipAndPasswordsFollowTheirFilters)
{
    // Phone, ZIP and state are boxes of Step 2, so the wizard has to get there first.
    service.answers.enqueue(accountAnswer({}, {}, false, false));
    fillStep1(QStringLiteral("a@b.com"), QStringLiteral("Good#pass1"));
    screen->cmdNext_Click();
    ASSERT_EQ(screen->accountStep(), 0);

    screen->txtPhone->clear();
    // The x is dropped and the ten digits are laid out while they are typed. The ZIP below gets
    // its hyphen after the fifth digit in the same way.
    QTest::keyClicks(screen->txtPhone, QStringLiteral("518x5551234"));
    EXPECT_EQ(screen->txtPhone->text(), QStringLiteral("(518) 555-1234"));
    screen->txtZip->clear();
    QTest::keyClicks(screen->txtZip, QStringLiteral("121801234"));
    EXPECT_EQ(screen->txtZip->text(), QStringLiteral("12180-1234"));
    // Digits typed into the middle of a full number go where the caret stands, one after
    // the other, and push the last digits out.
    for (QLineEdit* full : {screen->txtPhone, screen->txtZip}) {
        SCOPED_TRACE(full->objectName().toStdString());
        const bool phone = full == screen->txtPhone;
        full->setFocus();
        QTest::qWait(0);   // the box's entry step, which the caret is put after
        // Caret 6 stands before the first 5 of "(518) 555-1234". Typing 9 gives (518) 955-5123,
        // then 8 gives (518) 985-5512, with the caret at 8. In "12180-1234" caret 3 stands before
        // the 8: 9 gives 12198-0123, then 8 gives 12198-8012, and the caret has passed the hyphen
        // to 6.
        full->setCursorPosition(phone ? 6 : 3);
        for (const char* digit : {"9", "8"})
            X11Keys::type(full, QString::fromLatin1(digit));
        EXPECT_EQ(full->text(), QLatin1String(phone ? "(518) 985-5512" : "12198-8012"));
        EXPECT_EQ(full->cursorPosition(), phone ? 8 : 6);
    }

    // Leaving: a lone "(" and a trailing "-" go.
    screen->txtFax->setFocus();
    // The text is set while the box has the focus, and the clean-up comes when the focus goes on
    // to the ZIP box. Setting the text alone would not trigger it.
    screen->txtFax->setText(QStringLiteral("("));
    screen->txtZip->setFocus();
    EXPECT_EQ(screen->txtFax->text(), QString());
    screen->txtZip->setText(QStringLiteral("12180-"));
    screen->txtCity->setFocus();
    EXPECT_EQ(screen->txtZip->text(), QStringLiteral("12180"));

    // The state box completes "n" to the first code with N and refuses "ZZ".
    screen->cboState->setFocus();
    screen->cboState->setEditText(QStringLiteral("n"));
    screen->txtCity->setFocus();
    EXPECT_EQ(screen->cboState->currentText(), QStringLiteral("NC"));
    screen->cboState->setFocus();
    screen->cboState->setEditText(QStringLiteral("zz"));
    screen->txtCity->setFocus();
    EXPECT_EQ(shown().last(), QStringLiteral("Error|Please select a proper state."));
    // A refused state is not cleared: the box keeps what was typed, in capitals, so the user can
    // correct it.
    EXPECT_EQ(screen->cboState->currentText(), QStringLiteral("ZZ"));

    // Password boxes take letters, digits and the rule's symbols only.
    screen->cmdPrevious_Click();
    screen->txtPassword->clear();
    // Of the seven characters typed, the space and the ~ are dropped and five stay.
    QTest::keyClicks(screen->txtPassword, QStringLiteral("ab 1~!\\"));
    EXPECT_EQ(screen->txtPassword->text(), QStringLiteral("ab1!\\"));
    // An emoji, typed as X11 types it (both halves in one key), is not one of them.
    X11Keys::type(screen->txtPassword, QString::fromUcs4(U"\U0001F600"));
    EXPECT_EQ(screen->txtPassword->text(), QStringLiteral("ab1!\\"));
    // Delete deletes.
    screen->txtPassword->setCursorPosition(0);
    X11Keys::deleteKey(screen->txtPassword);
    EXPECT_EQ(screen->txtPassword->text(), QStringLiteral("b1!\\"));

    // A pasted password is taken as pasted, its line end left out, or not at all: one
    // holding a character no key types there is refused with the password message.
    prompter.shown.clear();
    screen->txtPassword->clear();
    QApplication::clipboard()->setText(QStringLiteral("Good#pass1\n"));
    X11Keys::ctrlV(screen->txtPassword);
    EXPECT_EQ(screen->txtPassword->text(), QStringLiteral("Good#pass1"));
    screen->txtPassword->clear();
    // One text has a leading space, the other a forbidden symbol at the end. Neither may be
    // trimmed into a valid password, since the user would not notice the difference behind the
    // stars.
    for (const QString& pasted : {QStringLiteral(" Good#pass1"), QStringLiteral("Good#pass1~")}) {
        QApplication::clipboard()->setText(pasted);
        X11Keys::ctrlV(screen->txtPassword);
        // Lets the pending events run, so that a message put off until after the paste is shown
        // before the next one.
        QTest::qWait(0);
        EXPECT_EQ(screen->txtPassword->text(), QString());
    }
    EXPECT_EQ(shown(), QStringList(2, QStringLiteral("Invalid Password Entered|The password entered does not meet the "
                                                     "requirements.  Please enter another password.")));
    // With the error icon of the other password messages.
    for (const Message& message : prompter.shown)
        EXPECT_EQ(message.icon, MsgIcon::Critical);
    // The other boxes take a paste without its control characters, the phone laid out.
    screen->txtPhone->clear();
    // The literal is split after \x7f because a hex escape takes in all the hex digits that
    // follow, so the 1234 would become part of it.
    QApplication::clipboard()->setText(QStringLiteral("518\t555\x7f" "1234"));
    screen->txtPhone->paste();
    EXPECT_EQ(screen->txtPhone->text(), QStringLiteral("(518) 555-1234"));
    screen->txtCity->clear();
    // The tab is left out and not turned into a space, so the two words run together.
    QApplication::clipboard()->setText(QStringLiteral("Troy\tNY"));
    screen->txtCity->paste();
    EXPECT_EQ(screen->txtCity->text(), QStringLiteral("TroyNY"));
}

TEST_F(frmEfileAccountTest, NextIsEnabledWhenAPasswordBoxIsLeftWithText)
{
    screen->txtEmail->setFocus();
    // Leaving a password box is what checks the button. Both boxes have to hold text: first only
    // the confirmation has some, then the password is three spaces, which count as blank, and at
    // last both are filled.
    screen->txtConfirmPassword->setFocus();
    screen->txtConfirmPassword->setText(QStringLiteral("Abc#1234"));
    screen->txtEmail->setFocus();
    EXPECT_FALSE(screen->cmdNext->isEnabled());   // the password is still blank
    screen->txtPassword->setFocus();
    screen->txtPassword->setText(QStringLiteral("   "));
    screen->txtEmail->setFocus();
    EXPECT_FALSE(screen->cmdNext->isEnabled());
    screen->txtPassword->setFocus();
    screen->txtPassword->setText(QStringLiteral("Abc#1234"));
    screen->txtEmail->setFocus();
    EXPECT_TRUE(screen->cmdNext->isEnabled());
}

// The password boxes of the account screen and of the log-in show a star for each
// character, the one mask of the e-file screens, until the user asks for it in plain.
TEST_F(frmEfileAccountTest, EveryPasswordBoxMasksWithStars)
{
    frmEfileLogIn logIn(services);
    int masked = 0;
    // The casts give both windows one common type, which the list in braces needs. findChildren
    // also looks into nested containers, so a password box inside a frame is found as well.
    for (QWidget* window : {static_cast<QWidget*>(screen.get()), static_cast<QWidget*>(&logIn)}) {
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            if (box->echoMode() != QLineEdit::Password)
                continue;
            SCOPED_TRACE(box->objectName().toStdString());
            box->setText(QStringLiteral("Ab#1"));
            EXPECT_EQ(box->displayText().toStdString(), "****");
            ++masked;
        }
    }
    // Without this count the test would pass even if no box were masked, since the loop skips the
    // others. A password box added to either window changes the number.
    EXPECT_EQ(masked, 3);
}

TEST_F(frmEfileAccountTest, TheStoredRowDecidesTheFirstStep)
{
    // The row comes after the fixture's screen was loaded, so each case below makes a new screen
    // and loads it by hand.
    insertRow(QStringLiteral("EfileAccount"), {{QStringLiteral("Efile_EMAIL"), QStringLiteral("ann@example.com")},
                                               {QStringLiteral("Efile_CITY"), QStringLiteral("Troy")},
                                               {QStringLiteral("PRODUCTNAME"), QStringLiteral("XL")}});
    frmEfileAccount emailOnly(services);
    emailOnly.Form_Load();
    EXPECT_EQ(emailOnly.accountStep(), -1);
    EXPECT_EQ(emailOnly.txtEmail->text(), QStringLiteral("ann@example.com"));
    // A stored email alone opens Step 1 with the address filled in, but Next waits for the
    // passwords.
    EXPECT_FALSE(emailOnly.cmdNext->isEnabled());
    EXPECT_EQ(emailOnly.lblProductName->text(), QStringLiteral("TFXL"));

    // Older data with a password: Step 2, the password kept masked even when shown.
    exec(QStringLiteral("UPDATE EfileAccount SET Efile_PASSWORD = 'Old#pass1'"));
    frmEfileAccount withPassword(services);
    withPassword.Form_Load();
    EXPECT_EQ(withPassword.accountStep(), 0);
    EXPECT_EQ(withPassword.txtCity->text(), QStringLiteral("Troy"));
    // setChecked only sets the state; the handler is called by name, as the other tests do with
    // the buttons.
    withPassword.chkShowPassword->setChecked(true);
    withPassword.chkShowPassword_Click();
    EXPECT_EQ(withPassword.txtPassword->echoMode(), QLineEdit::Password);
    // Set by the screen, the text stays masked; a typed one shows in plain.
    withPassword.txtPassword->setText(QStringLiteral("New#pass1"));
    EXPECT_EQ(withPassword.txtPassword->echoMode(), QLineEdit::Password);
    // A single typed character is enough to switch both boxes to plain text, the confirmation too,
    // although nothing was typed there. This keeps an old stored password from being read by
    // ticking the box.
    QTest::keyClicks(withPassword.txtPassword, QStringLiteral("2"));
    EXPECT_EQ(withPassword.txtPassword->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(withPassword.txtConfirmPassword->echoMode(), QLineEdit::Normal);
}

// With no service named anywhere, the menu's account command says so before the first
// page, and the guide it showed closes; with one, the wizard opens at its first page.
TEST_F(frmEfileAccountTest, WithoutAServiceTheAccountCommandSaysSoBeforeAnyPage)
{
    // The command builds its own screen, so the fixture's one goes first; otherwise two wizards
    // would be open at once. After this, screen is null and can't be used in this test.
    screen.reset();
    prompter.shown.clear();
    ShowEfileGuide(services, 0);
    // An address can come from the ini file or from the BaseAddress setting, so both have to be
    // empty for the message to appear.
    writeServiceIni(QString());
    settings.SaveSetting(QStringLiteral("Efile"), QStringLiteral("BaseAddress"), QString());
    ShowEfileAccount(services);
    EXPECT_TRUE(modals.isEmpty());
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Create E-file Account|No e-file service is set up for this "
                                                  "installation.\n\nPlease call Customer Service: 800-555-0100 for "
                                                  "assistance.")});
    EXPECT_EQ(prompter.shown.last().icon, MsgIcon::Information);
    bool guideShown = false;
    // The guide is no modal window and is not in the modals list, so it is looked up by object
    // name among the top-level windows. One that still exists but is hidden counts as closed.
    for (const QWidget* widget : QApplication::topLevelWidgets())
        guideShown = guideShown || (widget->objectName() == QLatin1String("frmEfileGuide") && widget->isVisible());
    EXPECT_FALSE(guideShown);
    EXPECT_TRUE(service.requests.isEmpty());

    // Only the ini file gets an address again; BaseAddress stays empty, so one of the two sources
    // is enough.
    writeServiceIni(service.base());
    // Starts at 0, which is not the expected value, so the -1 below shows that the callback ran
    // and saw the first page.
    int step = 0;
    onModal = [&](QDialog& dialog) {
        if (auto* account = qobject_cast<frmEfileAccount*>(&dialog))
            step = account->accountStep();
    };
    ShowEfileAccount(services);
    EXPECT_EQ(modals, QStringList{QStringLiteral("frmEfileAccount")});
    EXPECT_EQ(step, -1);
    // Still the one message from the first call: with a service named, the command opens the
    // wizard without a word.
    EXPECT_EQ(prompter.shown.size(), 1);
}
