#pragma once

// What an installation leaves for the e-file screens: the e-file settings, WebService.ini
// naming the service, and in the program folder the workbook templates, the E-file
// folder and the uploader, which the tests' scripted processes run in place of. For the
// tests of any folder that link the e-file libraries.

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include "EfileWorkbookTemplate.h"
#include "Settings.h"

// The e-file section of the program's settings, the service at svc.example.com.
inline void SaveEfileSettings(Settings& settings)
{
    const QString section = QStringLiteral("Efile");
    settings.SaveSetting(section, QStringLiteral("BaseAddress"), QStringLiteral("https://svc.example.com"));
    settings.SaveSetting(section, QStringLiteral("ProductKey"), QStringLiteral("PK-2015"));
    settings.SaveSetting(section, QStringLiteral("ProductName"), QStringLiteral("TFXL"));
    settings.SaveSetting(section, QStringLiteral("PartnerSite"), QStringLiteral("partner.example.com"));
    settings.SaveSetting(section, QStringLiteral("ProductionDomain"), QStringLiteral("example.com"));
    settings.SaveSetting(section, QStringLiteral("TestDomain"), QStringLiteral("test.example.com"));
    settings.SaveSetting(section, QStringLiteral("SupportPhone"), QStringLiteral("800-555-0100"));
    settings.SaveSetting(section, QStringLiteral("HelpCentre"), QStringLiteral("https://help.example.com"));
    settings.SaveSetting(section, QStringLiteral("TimeoutSeconds"), QStringLiteral("5"));
}

// WebService.ini in `programFolder` (which ends with "/"), naming the service at `url`.
inline ::testing::AssertionResult WriteServiceIni(const QString& programFolder, const QString& url)
{
    QFile file(programFolder + QStringLiteral("WebService.ini"));
    if (!file.open(QIODevice::WriteOnly) || file.write("[WebService]\r\nURL=" + url.toUtf8() + "\r\n") < 0)
        return ::testing::AssertionFailure() << "WebService.ini was not written";
    return ::testing::AssertionSuccess();
}

// The workbook templates, the E-file folder and the uploader in `programFolder`, and
// WebService.ini naming the service at `url`.
inline ::testing::AssertionResult FurnishForUploads(const QString& programFolder, const QString& url)
{
    if (::testing::AssertionResult ini = WriteServiceIni(programFolder, url); !ini)
        return ini;
    if (!WriteEfileTemplates(programFolder + QStringLiteral("Export_Template")))
        return ::testing::AssertionFailure() << "the e-file templates were not written";
    if (!QDir(programFolder).mkpath(QStringLiteral("E-file")))
        return ::testing::AssertionFailure() << "no E-file folder";
    QFile uploader(programFolder + QStringLiteral("EfileUpload"));
    if (!uploader.open(QIODevice::WriteOnly))
        return ::testing::AssertionFailure() << "no uploader";
    uploader.close();
    uploader.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return ::testing::AssertionSuccess();
}
