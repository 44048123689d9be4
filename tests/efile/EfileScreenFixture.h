#pragma once

#include <QDialog>
#include <QFile>
#include <QStringList>

#include <functional>

#include "EfileInstallation.h"
#include "EfileLoginFlags.h"
#include "EfileRequestLog.h"
#include "EfileScreens.h"
#include "EfileWorkbookTemplate.h"
#include "FakeEfileService.h"
#include "FakeSettings.h"
#include "FakeShell.h"
#include "OpenDataFile.h"

// A data file, the scripted services the e-file screens use and a fake e-file service
// that WebService.ini points at. Modal windows are not run: they are recorded by name
// and handed to `onModal`, which may press their buttons.
class EfileScreenTest : public OpenDataFile {
protected:
    void SetUp() override
    {
        OpenDataFile::SetUp();
        services.programFolder = programFolder();
        SaveEfileSettings(settings);
        writeServiceIni(service.base());
        // The e-file templates, as the installation puts them into the program folder.
        ASSERT_TRUE(WriteEfileTemplates(programFolder() + QStringLiteral("Export_Template")));
        services.runModal = [this](QDialog& dialog) {
            modals.append(dialog.objectName());
            if (onModal)
                onModal(dialog);
        };
        gLoginToEfile = gLoginToFormsInProgress = gLoginToStatusSite = gLoginToAccountSettings = false;
        gEfileToken.clear();
        gEfileLastLink.clear();
    }

    void writeServiceIni(const QString& url) { ASSERT_TRUE(WriteServiceIni(programFolder(), url)); }

    QByteArray logBytes() const
    {
        QFile file(EfileLogPath(programFolder()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A CreateOrRetrieveAccount answer.
    static QByteArray accountAnswer(const QByteArray& details, const QByteArray& userId, bool exists, bool created)
    {
        return "{\"CreateOrRetrieveAccountResult\":{\"Details\":[" + details + "],\"Successful\":true,\"UserId\":\""
            + userId + "\",\"AccountAlreadyExists\":" + (exists ? "true" : "false")
            + ",\"AccountCreated\":" + (created ? "true" : "false")
            + ",\"PasswordResetLink\":\"https:\\/\\/partner.example.com\\/General\\/Reset.aspx?id=77\","
              "\"TokenPair\":\"tn=SECRETTOKENABCDEFGHIJKLMNO\"}}";
    }
    static QByteArray guid() { return "1b4e28ba-2fa1-11d2-883f-0016d3cca427"; }
    static QString token() { return QStringLiteral("TokenPair:tn=SECRETTOKENABCDEFGHIJKLMNO"); }

    FakeSettings settings;
    FakeShell shell;
    FakeEfileService service;
    EfileScreenServices services{db, prompter, settings, shell, QString(), nullptr};
    QStringList modals;
    std::function<void(QDialog&)> onModal;
};
