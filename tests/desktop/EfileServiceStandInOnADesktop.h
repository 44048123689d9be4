#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "DesktopSession.h"
#include "EfileInstallation.h"

// The service's answer to a log-in or an account request: the account of `userId` found.
inline QString EfileAccountFoundAnswer(const QString& userId)
{
    return QStringLiteral("{\"CreateOrRetrieveAccountResult\":{\"Details\":[],\"Successful\":true,"
                          "\"UserId\":\"%1\",\"AccountAlreadyExists\":true,\"AccountCreated\":false,"
                          "\"PasswordResetLink\":\"\",\"TokenPair\":\"tn=TOKEN\"}}")
        .arg(userId);
}

// The e-file service stand-in started with `arguments` (the answer first), ended with the
// test, and named in WebService.ini of `programFolder` (which ends with "/").
inline ::testing::AssertionResult StartEfileServiceStandIn(QProcess& service, const QStringList& arguments,
                                                           const QString& programFolder, int showMs)
{
    EndsWithTheTest(service);
    service.start(QStringLiteral(EFILE_SERVICE), arguments);
    while (!service.canReadLine()) {
        if (!service.waitForReadyRead(showMs))
            return ::testing::AssertionFailure() << "the e-file service did not start";
    }
    return WriteServiceIni(programFolder, QString::fromUtf8(service.readLine().trimmed()));
}
