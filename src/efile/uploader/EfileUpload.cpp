// EfileUpload: hands one e-file workbook to the e-file web service.
//
//   EfileUpload <workbook> <user id> <product code> <service address>
//
// Posts one UploadData request ({"userId", "data"}, the workbook in base64) to the
// service address and writes seven lines on standard output; line 6 is "Result = 1" or
// "Result = 0", line 7 "PartnerWebAddress = " and the partner page's address from the
// answer. Exit code 0 only when the service took the workbook. No password or token is
// given to it, and it writes nothing but these lines.

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <cstdio>

#include "EfileServiceText.h"
#include "ServiceClient.h"

namespace {

struct Answer {
    bool taken = false;
    QString partnerAddress;
    QString note;
};

Answer readAnswer(const ServiceReply& reply)
{
    Answer answer;
    if (!reply.answered) {
        answer.note = QStringLiteral("No answer: ") + reply.errorText;
        return answer;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply.body.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        answer.note = QStringLiteral("The answer could not be read.");
        return answer;
    }
    QJsonObject result = document.object();
    if (result.value(QStringLiteral("UploadDataResult")).isObject())
        result = result.value(QStringLiteral("UploadDataResult")).toObject();
    answer.taken = result.value(QStringLiteral("Successful")).toBool(false);
    answer.partnerAddress = result.value(QStringLiteral("PartnerWebAddress")).toString();
    answer.note = answer.taken ? QStringLiteral("The service took the workbook.")
                               : QStringLiteral("The service refused the workbook.");
    return answer;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() != 4) {
        out << "EfileUpload <workbook> <user id> <product code> <service address>\r\n";
        return 2;
    }
    const QString& workbook = arguments.at(0);
    const QString& userId = arguments.at(1);
    const QString& productCode = arguments.at(2);
    const QString& service = arguments.at(3);

    Answer answer;
    QFile file(workbook);
    if (service.isEmpty()) {
        answer.note = QStringLiteral("No service address.");
    } else if (!file.open(QIODevice::ReadOnly)) {
        answer.note = QStringLiteral("The workbook could not be read.");
    } else {
        const QString data = QString::fromLatin1(file.readAll().toBase64());
        QByteArray body =
            BuildRequestText({{QStringLiteral("userId"), userId}, {QStringLiteral("data"), data}}).toUtf8();
        answer = readAnswer(ServiceClient(60000).post(service + QStringLiteral("/json/UploadData"), body));
    }

    out << "EfileUpload\r\n"
        << "Workbook = " << QFileInfo(workbook).fileName() << "\r\n"
        << "Product = " << productCode << "\r\n"
        << "Service = " << service << "\r\n"
        << answer.note << "\r\n"
        << "Result = " << (answer.taken ? '1' : '0') << "\r\n"
        << "PartnerWebAddress = " << answer.partnerAddress << "\r\n";
    out.flush();
    return answer.taken ? 0 : 1;
}
