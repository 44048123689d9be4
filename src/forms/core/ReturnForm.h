#pragma once

#include <QList>
#include <QString>

#include "BoxTable.h"

class DBObj;

// A state line of a return: the columns the save blanks when the line's tax is empty.
struct StateLineColumns {
    QString Tax;         // STATETX1
    QStringList Blanked; // P_STATE1, P_STATEID1, P_STATEID1B, STATEINC1
};

// Everything the shared save of a return needs to know of one form type. A form's
// folder builds one of these next to its box table.
struct ReturnForm {
    QString FormKey;          // "1099MISC": the form key (ControlID and EFileLog TaxForm)
    QString Caption;          // "1099-MISC": the title of its messages
    QString Table;            // "1099MISC": the return table
    QString PersonFlagColumn; // the PERSON Yes/No column: "1099MISC"
    const BoxTable* Boxes = nullptr;

    // Key and identity columns of the return table.
    QString PayerKeyColumn = QStringLiteral("COMPFEDID");
    QString RecipientKeyColumn = QStringLiteral("PERSID");
    QString RecordColumn = QStringLiteral("ID_CLIENT");
    QString TinColumn = QStringLiteral("R_SSN");
    QString PayerTinColumn = QStringLiteral("FEDERALID");

    // Control names of the boxes the save reads by role.
    QString TinBox = QStringLiteral("txt_EE_SSN");
    QString PayerTinBox = QStringLiteral("txtFedID");
    QString PayerNameBox = QStringLiteral("txtPayer");
    QString VoidBox = QStringLiteral("txtVoid");
    QString CorrectedBox = QStringLiteral("txtCorrected");
    QString AccountBox = QStringLiteral("txtAcct");
    QString CityLineBox = QStringLiteral("txt_EE_CSZ");
    QString FirstNameBox = QStringLiteral("txt_EE_FName");
    QString LastNameBox = QStringLiteral("txt_EE_LName");
    QString MiddleBox = QStringLiteral("txtMI");
    QString SuffixBox = QStringLiteral("txtSuffix");
    QString Name2Box = QStringLiteral("txtName2");
    QString AddressBox = QStringLiteral("txt_EE_Address");
    // The hidden boxes holding the keys of the return on the screen.
    QString PayerKeyBox = QStringLiteral("txtCompanyID");
    QString RecipientKeyBox = QStringLiteral("txtPersID");
    QString RecordBox = QStringLiteral("lblIDClient");

    QList<StateLineColumns> StateLines;
    // The return table's name in statements, bracketed: "[1099MISC]".
    QString quotedTable() const;
};
