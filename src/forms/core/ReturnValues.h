#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <optional>

class BoxTable;

// A plain value of what an entry screen shows: each box's text by control name, plus
// the keys the screen holds in its hidden boxes. The screen fills it from its controls
// and hands it to the record module; the module never reads a widget.
//
// Made for a box table, it holds every box of the table (empty to begin with), and
// asking for a box the table does not have is a programming fault: it throws
// std::invalid_argument rather than answering an empty text.
struct ReturnValues {
    ReturnValues() = default;
    explicit ReturnValues(const BoxTable& boxes);

    QHash<QString, QString> Boxes;  // control name -> text as shown ("txtRent" -> "1,234.00")
    QString CompanyId;              // txtCompanyID: the payer's COMPANYID (COMPFEDID)
    QString PersId;                 // txtPersID: the recipient's PERSID within the payer
    QString IdClient;               // lblIDClient: the record number ID_CLIENT
    QString CurrentTin;             // strCurrentSSN: the TIN the return is stored under
    bool TinIsSsn = false;          // chkSSN: the recipient TIN is an SSN

    // The box's text.
    QString text(const QString& box) const;
    // The text of a role's box; the empty text for a role the form does not have (an
    // empty name).
    QString roleText(const QString& role) const { return role.isEmpty() ? QString() : text(role); }
    // Sets a box's text; a box the table does not have is refused as text() refuses it.
    void setText(const QString& box, const QString& value);
    bool has(const QString& box) const { return Boxes.contains(box); }

    std::optional<qint64> companyKey() const;
    std::optional<qint64> persKey() const;

private:
    bool m_strict = false;
};

// A key box's text as a number: digits with an optional sign, blanks around allowed;
// none for anything else (an empty box included).
std::optional<qint64> KeyNumber(const QString& text);
