#pragma once

#include <QString>

// Where the e-file web service is reached. The base address comes from the settings
// (EfileSettings::baseAddress); WebService.ini in the program folder, section
// [WebService], key URL, may point the program at another server.

QString EfileServicePath();      // "/WebService/TaxFormImportService.svc"
QString EfileAccountPath();      // ".../json/CreateOrRetrieveAccount"
QString EfileUploadPath();       // ".../json/UploadData"

// Who forms an address: each applies the configured URL its own way.
enum class EfileCaller {
    Uploader,       // the uploader's service address
    Account,        // the account request and the log-in requests
    DirectUpload,   // the direct UploadData request
};

// The URL of WebService.ini in the program folder, as written (a missing file is
// created empty and gives empty text). Throws std::runtime_error when the file cannot
// be created or read.
QString ConfiguredServiceUrl(const QString& programFolder);

// Whether a configured URL begins with the default base address (its first characters,
// as many as the base has, compared case-sensitively). An empty base never matches.
bool BeginsWithDefaultBase(const QString& configured, const QString& defaultBase);

// True when the configured URL names another service than the default one: it is not
// empty and does not begin with the default base address.
bool IsTestService(const QString& configured, const QString& defaultBase);

// The request address of a caller. Empty text when there is no address at all (no
// configured URL and no default base). A configured URL that begins with the default
// base is used unchanged by the uploader and the account requests.
QString EfileRequestAddress(EfileCaller caller, const QString& configured, const QString& defaultBase);
