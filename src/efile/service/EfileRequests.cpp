/*
 * Sends the e-file account and direct upload requests and turns their outcome into results and
 * message texts. Both exchanges take the same path: read the configured URL, derive the address
 * for the kind of caller, build the request text from a member list, post it and, on an answer,
 * append a log block with the secrets of the exchange masked. Without an answer they return early
 * with an error number and text and append no block. DirectUploadMessage then words the upload's
 * result for the user.
 */
#include "EfileRequests.h"

#include <exception>

#include "EfileAccountStore.h"
#include "EfileLogSecrets.h"
#include "EfileRequestLog.h"
#include "EfileServiceAddress.h"
#include "ServiceClient.h"

namespace {

// An empty text becomes no value at all, which keeps an optional field left blank apart from an
// empty string.
std::optional<QString> optionalText(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// The configured URL; a WebService.ini that cannot be read is a failed request.
bool configuredUrl(const EfileContext& context, QString& url, QString& error)
{
    try {
        url = ConfiguredServiceUrl(context.programFolder);
        return true;
    } catch (const std::exception& e) {
        // The exchanges pass this text on as their errorText.
        error = QString::fromLocal8Bit(e.what());
        return false;
    }
}

// The request member whose value the request log masks: the account's password.
const QString kPasswordKey = QStringLiteral("password");

// The secrets an exchange holds when it writes its block: the account's password the
// request sends, the credentials the reply hands out and the run's log-in token.
EfileLogSecrets exchangeSecrets(const EfileContext& context, const QList<RequestMember>& members,
                                const QString& reply)
{
    EfileLogSecrets secrets;
    for (const RequestMember& member : members) {
        // A member may hold no value, so that is tested before the dereference. A direct upload
        // has no "password" member and adds nothing here.
        if (member.value && member.key == kPasswordKey)
            secrets.addSecret(*member.value);
    }
    secrets.addReplyCredentials(reply);
    secrets.addCredential(context.loginToken);
    return secrets;
}

// The bytes must be taken first: the caller's string is then overwritten with blanks and emptied,
// and is of no further use.
QByteArray takeBody(QString& text)
{
    QByteArray body = text.toUtf8();
    text.fill(QLatin1Char(' '));
    text.clear();
    return body;
}

} // namespace

QList<RequestMember> AccountRequestMembers(const EfileAccountFields& fields, const QString& installGuid,
                                           const QString& password, bool fullForm)
{
    QList<RequestMember> members{{QStringLiteral("productKey"), fields.productKey},
                                 {QStringLiteral("productName"), fields.productName},
                                 {QStringLiteral("InstallGuid"), installGuid},
                                 {QStringLiteral("email"), fields.email},
                                 {QStringLiteral("password"), password}};
    // The short form ends here, with the same five keys in the same order as LoginRequestMembers.
    if (!fullForm)
        return members;
    // Company, second address line, extension and fax go through optionalText; the other fields
    // are passed as they are, even when empty.
    members << RequestMember{QStringLiteral("firstName"), fields.firstName}
            << RequestMember{QStringLiteral("lastName"), fields.lastName}
            << RequestMember{QStringLiteral("companyName"), optionalText(fields.company)}
            << RequestMember{QStringLiteral("addressLine1"), fields.address1}
            << RequestMember{QStringLiteral("addressLine2"), optionalText(fields.address2)}
            << RequestMember{QStringLiteral("city"), fields.city}
            << RequestMember{QStringLiteral("state"), fields.state}
            << RequestMember{QStringLiteral("zip"), fields.zip}
            << RequestMember{QStringLiteral("phoneNumber"), fields.phone}
            << RequestMember{QStringLiteral("phoneExtension"), optionalText(fields.phoneExt)}
            << RequestMember{QStringLiteral("faxNumber"), optionalText(fields.fax)};
    return members;
}

QList<RequestMember> LoginRequestMembers(const QString& productKey, const QString& productName,
                                         const QString& installGuid, const QString& email, const QString& password)
{
    return {{QStringLiteral("productKey"), productKey},
            {QStringLiteral("productName"), productName},
            {QStringLiteral("InstallGuid"), installGuid},
            {QStringLiteral("email"), email},
            {QStringLiteral("password"), password}};
}

// Sends one account or log-in request. The reply fields are filled and `answered` is set only once
// the service has replied; before that, errorNumber and errorText say why it ended.
AccountExchange ExchangeAccountRequest(const EfileContext& context, const QList<RequestMember>& members,
                                       const QString& title, const QString& extraLine)
{
    AccountExchange exchange;
    QString configured;
    if (!configuredUrl(context, configured, exchange.errorText)) {
        exchange.errorNumber = 75;
        return exchange;
    }
    // Set before the post, so the caller has the address and the test flag after a failed
    // connection as well.
    exchange.testService = IsTestService(configured, context.settings.baseAddress);
    exchange.address = EfileRequestAddress(EfileCaller::Account, configured, context.settings.baseAddress);

    QString text = BuildRequestText(members);
    QByteArray body = takeBody(text);
    const ServiceReply reply = ServiceClient(context.settings.timeoutMs).post(exchange.address, body);
    if (!reply.answered) {
        exchange.errorNumber = reply.errorNumber;
        exchange.errorText = reply.errorText;
        return exchange;
    }
    exchange.answered = true;
    exchange.response = reply.body;
    exchange.cleaned = CleanServiceResponse(reply.body);
    // The request text is built anew because takeBody emptied the posted one, this time naming the
    // password key as the one to mask. The block gets the reply as it came, not the cleaned text.
    // A failed write shows in logWritten alone; the exchange still counts as answered.
    exchange.logWritten = AppendEfileLogBlock(
        context.programFolder,
        AccountLogBlock(title, extraLine, exchange.address, BuildRequestText(members, kPasswordKey),
                        reply.body),
        exchangeSecrets(context, members, reply.body));
    return exchange;
}

DirectUploadResult RunDirectUpload(const EfileContext& context, const QString& formName, const QString& userId,
                                   const QString& data)
{
    DirectUploadResult result;
    QString configured;
    if (!configuredUrl(context, configured, result.errorText)) {
        result.errorNumber = 75;
        return result;
    }
    const QString address = EfileRequestAddress(EfileCaller::DirectUpload, configured, context.settings.baseAddress);
    const QList<RequestMember> members{{QStringLiteral("userId"), userId}, {QStringLiteral("data"), data}};
    const QString request = BuildRequestText(members);
    // Converted directly and not through takeBody, because the log head below still needs the
    // request text.
    QByteArray body = request.toUtf8();
    const ServiceReply reply = ServiceClient(context.settings.timeoutMs).post(address, body);
    if (!reply.answered) {
        result.errorNumber = reply.errorNumber;
        result.errorText = reply.errorText;
        if (result.errorNumber == 3061)
            EmptyEfileLog(context.programFolder);
        return result;
    }
    result.answered = true;
    // Made once for both appends, so head and tail are masked with the same secrets.
    const EfileLogSecrets secrets = exchangeSecrets(context, members, reply.body);
    AppendEfileLogBlock(context.programFolder, DirectUploadLogHead(formName, request, reply.body), secrets);

    QString text = CleanServiceResponse(reply.body);
    // Commas must become ";" first, because the prefix removed next ends in one. A cleaned
    // "UploadDataResult:Details:,Successful:true,PartnerWebAddress:host/Secure/a" is
    // "Successful:true;PartnerWebAddress:host/Secure/a" after both steps.
    text.replace(QLatin1Char(','), QLatin1Char(';'));
    text.remove(QStringLiteral("UploadDataResult:Details:;"));
    // Has to be read before the next line removes the marker.
    result.succeeded = text.contains(QLatin1String("Successful:true"), Qt::CaseInsensitive);
    text.remove(QStringLiteral("Successful:true"));
    // The name is replaced by five blanks, which then serve as the mark RestAfter looks for;
    // trimmed() drops blanks left around the address.
    text.replace(QStringLiteral("PartnerWebAddress:"), QString(5, QLatin1Char(' ')));
    result.checkInAddress = RestAfter(text, QString(5, QLatin1Char(' '))).trimmed();
    if (!result.checkInAddress.isEmpty()) {
        // Lower case lets the search for "/secure/" match any spelling. "host/Secure/a" becomes
        // "host/secure/a", the part before the match is "host", and the partner address is
        // "host/Secure/PrintForms.aspx". Without a match it is the path alone.
        result.checkInAddress = result.checkInAddress.toLower();
        const qsizetype secure = result.checkInAddress.indexOf(QLatin1String("/secure/"));
        result.partnerAddress =
            (secure >= 0 ? result.checkInAddress.left(secure) : QString()) + QStringLiteral("/Secure/PrintForms.aspx");
    }
    // Written even when no address was found, so that the entry begun by the head is closed.
    AppendEfileLogBlock(context.programFolder, DirectUploadLogTail(result.partnerAddress), secrets);
    // The lower-casing above makes this comparison independent of the scheme's letter case. An
    // empty partner address or a bare path gives false.
    result.openCheckIn = result.partnerAddress.startsWith(QLatin1String("http://"));
    return result;
}

Message DirectUploadMessage(const DirectUploadResult& result, const QString& supportPhone)
{
    Message message;
    message.buttons = MsgButtons::OKOnly;
    // Separates a request without an answer, which gets the connection text, from an answered
    // upload that did not succeed, which is reported as errors in the file.
    if (!result.answered) {
        message.text =
            ConnectionFailureText(result.errorNumber, result.errorText, QStringLiteral("Customer service"), supportPhone);
        message.title = QStringLiteral("E-file My Forms");
        message.icon = MsgIcon::Critical;
    } else {
        message.text = result.succeeded ? QStringLiteral("Your file has been uploaded.")
                                        : QStringLiteral("There are errors in your upload file.");
        message.title = QStringLiteral("Upload E-file");
        message.icon = result.succeeded ? MsgIcon::Information : MsgIcon::Critical;
    }
    return message;
}

QString CallForHelpText(const QString& service, const QString& supportPhone, bool noService)
{
    // A blank number drops the colon too: "Customer service" with " 555 " gives "call Customer
    // service: 555 for assistance.", without a number "call Customer service for assistance."
    const QString number = supportPhone.trimmed();
    return (noService ? QStringLiteral("Please call ") : QStringLiteral("Please check your internet connection or call "))
        + service + (number.isEmpty() ? QString() : QStringLiteral(": ") + number) + QStringLiteral(" for assistance.");
}

QString ConnectionFailureText(int errorNumber, const QString& description, const QString& service,
                              const QString& supportPhone)
{
    // With NoServiceError the advice to check the internet connection is left out, and the user is
    // just asked to call.
    return description + QStringLiteral("\n\n")
        + CallForHelpText(service, supportPhone, errorNumber == ServiceReply::NoServiceError);
}

bool EfileServiceNamed(const EfileContext& context)
{
    // Reads the configuration afresh and sends nothing. An unreadable configuration counts as no
    // service, and its error text is dropped.
    QString configured;
    QString error;
    return configuredUrl(context, configured, error)
        && !EfileRequestAddress(EfileCaller::Uploader, configured, context.settings.baseAddress).isEmpty();
}
