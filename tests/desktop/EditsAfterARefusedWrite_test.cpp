// The program on a desktop, its data file read by another program while the user clicks a
// finished return in the navigator: the click's own write (the hand-over table it empties,
// outside any unit of work) is refused by the data file. Once the other program has let
// go, what the user then saves is in the data file: while the program runs another
// program reads it there, and after File > Exit it is still there. Every control is found
// as a screen reader reads it and clicked with the pointer.

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "HeldDataFileOnADesktop.h"

namespace {

class EditsAfterARefusedWrite : public HeldDataFileOnADesktop {
protected:
    // Box 3 of Robin Anders's 1099-MISC, as the data file holds it.
    QList<QStringList> storedBox3() const
    {
        return readDataFile(QStringLiteral("SELECT OTHER_INC FROM [1099MISC] WHERE COMPFEDID = 1 AND PERSID = 1 "
                                           "AND ID_CLIENT = '1'"));
    }
};

TEST_F(EditsAfterARefusedWrite, WhatIsSavedAfterAListClickTheDataFileRefusedIsInTheFileAndStaysAfterExit)
{
    ASSERT_TRUE(openTheFirstPayersForm(12));
    ASSERT_EQ(storedBox3(), QList<QStringList>{{QString()}});

    {
        // Another program reads the data file while the user clicks Anders's finished
        // return; then it lets go.
        WriterProcess other;
        ASSERT_TRUE(holdARead(other));
        ASSERT_TRUE(clickOn(Role::ListItem, holds(QStringLiteral("Anders")), "Anders's finished return"));
        other.finish();
    }
    // The click's write was refused, and the data file could not log it while the other
    // program read it: the program's error log holds it.
    QFile errorLog(inProgramFolder(QStringLiteral("error.log")));
    EXPECT_TRUE(errorLog.open(QIODevice::ReadOnly) &&
                QString::fromUtf8(errorLog.readAll()).contains(u"database is locked: DELETE FROM TempInfo"))
        << "no refused write was logged";

    // Box 3 typed, and Save: the program says the form is saved.
    ASSERT_TRUE(clickOn(ScreenReader::below(Role::Text, QStringLiteral("Other income")), "box 3"));
    ASSERT_TRUE(session.type(QStringLiteral("250")));
    ASSERT_TRUE(program.handled());
    ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("Save")), "Save"));
    const QList<Object> told = reader.waitFor(programName(), Role::Label, holds(QStringLiteral("Tax form has been saved.")), kShowMs);
    EXPECT_EQ(told.size(), 1) << reader.namesOf(programName(), Role::Label).join(QStringLiteral(" | ")).toStdString();
    ASSERT_TRUE(clickOn(Role::PushButton, reads(QStringLiteral("OK")), "OK"));

    // While the program runs, another program reads the data file, and the edit is there.
    EXPECT_EQ(storedBox3(), QList<QStringList>{{QStringLiteral("250.00")}});

    // File > Exit, no backup: the program ends, and the edit stays in the data file.
    ASSERT_TRUE(exitTheProgram());
    EXPECT_EQ(storedBox3(), QList<QStringList>{{QStringLiteral("250.00")}});
}

} // namespace
