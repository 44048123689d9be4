/*
 * Joins a base address and a fixed service path into the address a request goes to. The URL of
 * WebService.ini goes before the base of the settings, and how it compares with that base decides
 * whether the path is still appended.
 */
#include "EfileServiceAddress.h"

#include "ProgramHelpers.h"

QString EfileServicePath()
{
    return QStringLiteral("/WebService/TaxFormImportService.svc");
}

QString EfileAccountPath()
{
    return EfileServicePath() + QStringLiteral("/json/CreateOrRetrieveAccount");
}

QString EfileUploadPath()
{
    return EfileServicePath() + QStringLiteral("/json/UploadData");
}

QString ConfiguredServiceUrl(const QString& programFolder)
{
    // Folder and file name are joined as they stand, so programFolder has to end with its
    // separator.
    return ReadIniValue(programFolder + QStringLiteral("WebService.ini"), QStringLiteral("WebService"),
                        QStringLiteral("URL"));
}

bool BeginsWithDefaultBase(const QString& configured, const QString& defaultBase)
{
    // Every text begins with an empty one, so without the first test an empty base would match any
    // URL.
    return !defaultBase.isEmpty() && configured.startsWith(defaultBase, Qt::CaseSensitive);
}

bool IsTestService(const QString& configured, const QString& defaultBase)
{
    return !configured.isEmpty() && !BeginsWithDefaultBase(configured, defaultBase);
}

QString EfileRequestAddress(EfileCaller caller, const QString& configured, const QString& defaultBase)
{
    // An empty base stays empty instead of turning into a bare path.
    auto withPath = [](const QString& base, const QString& path) { return base.isEmpty() ? QString() : base + path; };
    switch (caller) {
    case EfileCaller::Uploader:
        if (configured.isEmpty())
            return withPath(defaultBase, EfileServicePath());
        return BeginsWithDefaultBase(configured, defaultBase) ? configured : configured + EfileServicePath();
    case EfileCaller::Account:
        if (configured.isEmpty())
            return withPath(defaultBase, EfileAccountPath());
        return BeginsWithDefaultBase(configured, defaultBase) ? configured : configured + EfileAccountPath();
    case EfileCaller::DirectUpload:
        // Nothing is appended to a configured URL here.
        return configured.isEmpty() ? withPath(defaultBase, EfileUploadPath()) : configured;
    }
    return {};
}
