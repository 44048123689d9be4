#include "KeyedConnection.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

#include "DataFileFixture.h"

namespace {

class KeyedConnectionTest : public FreshProgramFolder {
protected:
    const QByteArray key = QByteArrayLiteral("keyed connection test key");
};

TEST_F(KeyedConnectionTest, OpenExistingRefusesWhatIsNotAKeyedDataFileAndMakesNothing)
{
    const QString file = inProgramFolder(QStringLiteral("w2015.mdb"));
    MakeEncryptedFile(file, key);
    const QString missing = inProgramFolder(QStringLiteral("missing.mdb"));
    ASSERT_TRUE(QDir(programFolder()).mkdir(QStringLiteral("folder.mdb")));
    const int create = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;

    const struct {
        const char* name;
        QString path;
        QByteArray key;
        bool opens;
    } cases[] = {
        {"the right key", file, key, true},
        {"a wrong key", file, QByteArrayLiteral("not the key"), false},
        {"an empty key", file, QByteArray(), false},
        {"a missing file", missing, key, false},
        {"a folder", inProgramFolder(QStringLiteral("folder.mdb")), key, false},
    };
    for (const auto& c : cases) {
        KeyedConnection connection;
        EXPECT_EQ(connection.openExisting(c.path, c.key, create), c.opens) << c.name;
    }
    EXPECT_FALSE(QFileInfo::exists(missing));

    KeyedConnection sound;
    ASSERT_TRUE(sound.openExisting(file, key, SQLITE_OPEN_READONLY));
    EXPECT_TRUE(sound.integrityOk());
}

TEST_F(KeyedConnectionTest, OpenMakesANewKeyedFileThatStatementsWriteAndRead)
{
    const QString file = inProgramFolder(QStringLiteral("rebuilt.mdb"));
    {
        KeyedConnection connection;
        ASSERT_TRUE(connection.open(file, key, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
        ASSERT_TRUE(connection.exec("CREATE TABLE Notes (Note TEXT)"));
        ASSERT_TRUE(connection.exec("INSERT INTO Notes VALUES (?), (?)", {"first", "second"}));
        EXPECT_FALSE(connection.exec("INSERT INTO Missing VALUES (1)"));
        QList<QByteArray> notes;
        ASSERT_TRUE(connection.column("SELECT Note FROM Notes ORDER BY Note", notes));
        EXPECT_EQ(notes, (QList<QByteArray>{"first", "second"}));
        QList<QByteArray> none;
        EXPECT_FALSE(connection.column("SELECT Note FROM Missing", none));
    }
    KeyedConnection wrongKey;
    EXPECT_FALSE(wrongKey.openExisting(file, QByteArrayLiteral("not the key"), SQLITE_OPEN_READONLY));
}

} // namespace
