/*
 * Builds and takes down what the guidance tests share: an encrypted data file with three tables,
 * opened by db, and a visible workspace widget that parents the windows. The exec, scalar and flag
 * helpers go straight to the file, so a test can compare what a window stored with what it showed.
 */
#include "GuidanceFixture.h"

#include <QCoreApplication>
#include <QEvent>

#include "CoreTables.h"
#include "DataFileMaker.h"
#include "DbError.h"
#include "RecordSet.h"
#include "SchemaRegistry.h"
#include "ShowOnceFlags.h"

void GuidanceTest::SetUp()
{
    FreshProgramFolder::SetUp();
    SchemaTable errors;
    errors.Def = SQLErrorsTableDef();
    const SchemaRegistry& program = SchemaRegistry::instance();
    // The SQLErrors definition is built by hand, while the other two are copied from the program's
    // registry, so the tests run on the program's own columns.
    const SchemaRegistry registry({errors, *program.table(QStringLiteral("LogFile")),
                                   *program.table(QStringLiteral("FilingDeadlines"))});
    const QString path = inProgramFolder(QStringLiteral("w2015.mdb"));
    const QByteArray key = QByteArrayLiteral("guidance test key");
    QString why;
    ASSERT_TRUE(DataFile::Create(path, key, registry, &why)) << why.toStdString();
    db.SetKey(key);
    db.DatabaseName(path);
    ASSERT_TRUE(db.OpenDB());
    gTutorialClosed = true;
    workspace = std::make_unique<QWidget>();
    workspace->setObjectName(QStringLiteral("frmBackground"));
    workspace->resize(1000, 700);
    // The panels live inside the workspace, which is on screen as the main window's is.
    workspace->show();
}

void GuidanceTest::TearDown()
{
    // The workspace goes first, with the windows in it, because they use db and must not outlive
    // the open file.
    workspace.reset();
    flushDeletes();
    db.CloseDB();
    gTutorialClosed = true;
    FreshProgramFolder::TearDown();
}

void GuidanceTest::exec(const QString& sql, const QVariantList& params)
{
    ASSERT_EQ(db.Exec(sql, params), 0) << sql.toStdString() << ": " << db.LastErrorDescription().toStdString();
}

QVariant GuidanceTest::scalar(const QString& sql, const QVariantList& params)
{
    RecordSet snap;
    if (!db.OpenSnap(snap, sql, params))
        return QStringLiteral("<failed>");
    // No row and a stored NULL both come back as a null QVariant; only a failed query gives the
    // marker text.
    const QVariant value = snap.IsEOF() ? QVariant() : snap.Value(0);
    db.CloseSnap(snap);
    return value;
}

QString GuidanceTest::storedFlag(const QString& column)
{
    const QVariant value = scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM LogFile"));
    return value.isNull() ? QStringLiteral("<NULL>") : value.toString();
}

void GuidanceTest::storeFlag(const QString& column, const QVariant& value)
{
    exec(QStringLiteral("UPDATE LogFile SET ") + column + QStringLiteral(" = ?"), {value});
}

void GuidanceTest::flushDeletes()
{
    // A deleteLater waits for an event loop, which these tests do not run, so the pending
    // deletions are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
