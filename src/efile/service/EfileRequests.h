#pragma once

#include <QList>
#include <QString>

#include "EfileLoginFlags.h"
#include "EfileServiceText.h"
#include "EfileSettings.h"
#include "Prompter.h"

struct EfileAccountFields;

// Where the e-file requests of one run go from: the program folder (WebService.ini and
// EfileLog.txt lie there), the installation's values, and the log-in token the run
// holds (gEfileToken unless the caller names another), which the request log masks
// wherever a request or a reply carries it.
struct EfileContext {
    QString programFolder;
    EfileSettings settings;
    QString loginToken = gEfileToken;
};

// The members of a CreateOrRetrieveAccount request: the short form (product key and
// name, install GUID, e-mail, password) or the full form that goes on with the contact
// fields, the optional ones (company, address line 2, extension, fax) null when empty.
QList<RequestMember> AccountRequestMembers(const EfileAccountFields& fields, const QString& installGuid,
                                           const QString& password, bool fullForm);
// The members of a log-in request: five strings, an empty value as "".
QList<RequestMember> LoginRequestMembers(const QString& productKey, const QString& productName,
                                         const QString& installGuid, const QString& email, const QString& password);

// One exchange of a CreateOrRetrieveAccount request.
struct AccountExchange {
    bool answered = false;
    QString address;
    QString response;          // as received
    QString cleaned;           // after CleanServiceResponse
    bool logWritten = false;
    bool testService = false;  // WebService.ini names another service than the default
    int errorNumber = 0;
    QString errorText;
};

// Forms the account address (WebService.ini), sends the request and, once the service
// answered, appends its block to the request log: `title` ("[CREATE ACCOUNT]" or
// "[RETRIEVE ACCOUNT]"), the optional `extraLine`, the request with its password
// masked and the response with its tokens masked. The secrets the exchange holds (the
// request's password, the credentials the reply hands out, the run's log-in token)
// are masked wherever the block holds them. A failure before the answer leaves no
// block.
AccountExchange ExchangeAccountRequest(const EfileContext& context, const QList<RequestMember>& members,
                                       const QString& title, const QString& extraLine = {});

// The direct UploadData request and what its answer says.
struct DirectUploadResult {
    bool answered = false;
    bool succeeded = false;     // the answer holds "Successful:true"
    QString checkInAddress;     // the partner page address of the answer, lower case
    QString partnerAddress;     // the address to store: its part before "/secure/" + "/Secure/PrintForms.aspx"
    bool openCheckIn = false;   // the stored address begins with "http://": the page is opened
    int errorNumber = 0;
    QString errorText;
};

// Sends {"userId", "data"} to the upload address, logs the two parts of its block
// ("[FORM = formName]", the credentials the reply hands out and the run's log-in token
// masked in it) and reads the answer. Error number 3061 empties the log.
DirectUploadResult RunDirectUpload(const EfileContext& context, const QString& formName, const QString& userId,
                                   const QString& data);

// What the direct upload tells the user: on an answer "Your file has been uploaded."
// (information) or "There are errors in your upload file." (error), titled "Upload
// E-file"; on a failure its description and the call for help, titled "E-file My Forms".
Message DirectUploadMessage(const DirectUploadResult& result, const QString& supportPhone);

// The call for help of a failed request: "Please check your internet connection or call
// " + `service` + ": ", the support telephone and " for assistance."; without the
// connection when the installation names no e-file service (ServiceReply's
// NoServiceError), and without ": " and a number when it names no support telephone.
QString CallForHelpText(const QString& service, const QString& supportPhone, bool noService = false);
// The message of a failed request: its description, two line breaks, the call for help.
QString ConnectionFailureText(int errorNumber, const QString& description, const QString& service,
                              const QString& supportPhone);
// Whether the installation names an e-file service at all: a URL in WebService.ini or
// a base address in the settings. A WebService.ini that cannot be read names none.
bool EfileServiceNamed(const EfileContext& context);
