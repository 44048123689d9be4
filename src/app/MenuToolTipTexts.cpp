#include "MenuToolTipTexts.h"

#include <QHash>
#include <QStringList>

namespace {

enum class Ending { Efiled, NotEfiled, Transmittal };

struct ToolTipEntry {
    const char16_t* key;
    Ending ending;
    QList<const char16_t*> lines;
};

// The texts in the order of the menu.
const QList<ToolTipEntry>& entries()
{
    static const QList<ToolTipEntry> all = {
        {u"1098", Ending::Efiled,
         {u"Use Form 1098, Mortgage Interest Statement,",
          u"to report mortgage interest of $600 or more received during the year in the course of trade or business from an individual, including a sole proprietor. The $600 threshold applies separately to each mortgage."}},
        {u"1098-E", Ending::NotEfiled,
         {u"Use Form 1098-E, Student Loan Interest Statement,",
          u"if you receive student loan interest of $600 or more from an individual during the year in the course of your trade or business."}},
        {u"1098-T", Ending::Efiled,
         {u"Use Form 1098-T, Tuition Statement, if you are",
          u"an eligible educational institution. You must file for each student you enroll and for whom a reportable transaction is made. Also, if you are an insurer,file Form 1098-T for each individual to whom you made reimbursements or refunds of qualified tuition and related expenses."}},
        {u"1099-A", Ending::NotEfiled,
         {u"Use Form 1099-A, Acquisition or Abandonment of Secured Property,",
          u"for each borrower if you lend money in connection with your trade or business and, in full or partial satisfaction of the debt, you acquire an interest in property that is security for the debt, or you have reason to know that that the property has been abandoned. You need not be in the business of lending money to be subject to this reporting requirement."}},
        {u"1099-B", Ending::Efiled,
         {u"Use Form 1099-B, Proceeds From Broker and Barter Exchange Transactions,",
          u"to report for each person for whom the broker has sold stocks, bonds, commodities, regulated futures contracts, foreign currency contracts forward contracts, debt instruments, etc."}},
        {u"1099-C", Ending::Efiled,
         {u"Use Form 1099-C, Cancellation of Debt,",
          u"for each debtor for whom a debt owed, is $600 or more if the debtor is an individual, corporation, partnership, trust, estate, association, or company. Form 1099-C must be filed regardless of whether the debtor is required to report the debt as income."}},
        {u"1099-CAP", Ending::NotEfiled,
         {u"Use Form 1099-CAP, Changes in Corporate Control and Capital Structure,",
          u"for shareholders of a corporation if control of the corporation was acquired or it underwent a substantial change in capital structure. Form 1099-CAP is furnished to shareholders who receive cash, stock, or other property from an acquisition of control or a substantial change in capital structure."}},
        {u"1099-DIV", Ending::Efiled,
         {u"Use Form 1099-DIV, Dividends and Distributions,",
          u"to report dividends and distributions for each person to whom you have paid dividends or withheld any federal income tax on dividends, or paid $600 or more as part of liquidation."}},
        {u"1099-G", Ending::NotEfiled,
         {u"Use Form 1099-G, Certain Government Payments,",
          u"if, as a unit of a federal, state, or local government, you made payments of unemployment compensation; state or local income tax refunds, credits, or offsets; reemployment trade adjustment assistance (RTAA)payments; taxable grants; or agricultural payments. You must also file this form if you received payments on a Commodity Credit Corporation (CCC) loan. The officer or employee of the government unit having control of the payments, received or made, (or the designated officer or employee) must file Form 1099-G."}},
        {u"1099-INT", Ending::Efiled,
         {u"Use Form 1099-INT, Interest Income,",
          u"to report interest paid to each person to whom you have paid at least $10 of interest during the year."}},
        {u"1099-LTC", Ending::NotEfiled,
         {u"Use Form 1099-LTC, Long-Term Care and Accelerated Death Benefits,",
          u"if you pay any long-term care benefits."}},
        {u"1099-MISC", Ending::Efiled,
         {u"Use Form 1099-MISC, Miscellaneous Income,",
          u"to report payments for services performed by a person not treated as employees, such as a subcontractor. Payments to subcontractors, rent payments or prizes for example need to be reported."}},
        {u"1099-OID", Ending::NotEfiled,
         {u"Use Form 1099-OID, Original Issue Discount,",
          u"if the original issue discount (OID) includible in gross income is at least $10 and you are any of the following: ",
          u"*  An issuer with any bond outstanding or other evidence of indebtedness in registered or bearer form issued with OID;",
          u"*  An issuer of a certificate of deposit (CD) made, purchased, or renewed after 1970 if the CD has OID and a term of more than 1 year (see Caution, later);",
          u"*  A financial institution having other deposit arrangements, such as time deposits or bonus-savings plans, if the arrangements have OID and a term of more than 1 year;",
          u"*  A broker or other middleman holding an OID obligation, including CDs, as nominee for the actual owner;",
          u"*  A trustee or middleman of a widely held fixed investment trust (WHFIT) or widely held mortgage trust (WHMT); or",
          u"*  A real estate mortgage investment conduit (REMIC), a holder of an ownership interest in a financial asset securitization investment trust (FASIT), or an issuer of a collateralized debt obligation (CDO).",
          u"Also, file Form 1099-OID for any person for whom you withheld and paid any foreign tax on OID or from whom you withheld (and did not refund) any federal income tax under the backup withholding rules even if the amount of the OID is less than $10. "}},
        {u"1099-PATR", Ending::NotEfiled,
         {u"Use Form 1099-PATR, Taxable Distributions Received From Cooperatives,",
          u"for each person to whom the cooperative has paid at least $10 in patronage dividends and other distributions described in section 6044(b) or from whom you withheld any federal income tax under the backup withholding rules regardless of the amount of the payment. A cooperative determined to be primarily engaged in the retail sale of goods or services that are generally for personal, living, or family use of the members may ask for and receive exemption from filing Form 1099-PATR. See Form 3491, Consumer Cooperative Exemption Application, for information about how to apply for this exemption. Report dividends paid on a cooperative's capital stock on Form 1099-DIV, Dividends and Distributions."}},
        {u"1099-Q", Ending::NotEfiled,
         {u"Use Form 1099-Q, Payments From Qualified Education Programs (Under Sections 529 and 530),",
          u"if you (a) are an officer or an employee, or the designee of an officer or employee, having control of a program established by a state or eligible educational institution; and (b) made a distribution from a qualified tuition program (QTP). A trustee of a Coverdell education savings account (ESA) must file Form 1099-Q to report distributions made from Coverdell ESAs."}},
        {u"1099-R", Ending::Efiled,
         {u"Use Form 1099-R, Distributions From Pensions, Annuities, Retirement or Profit-Sharing Plans, IRAs, Insurance Contracts, etc.,",
          u"for each person to whom you have made a designated distribution or are treated as having made a distribution of $10 or more from profit-sharing or retirement plans, any individual retirement arrangements (IRAs), annuities, pensions, insurance contracts, survivor income benefit plans, permanent and total disability payments under life insurance contracts, charitable gift annuities, etc."}},
        {u"1099-S", Ending::Efiled,
         {u"Use Form 1099-S, Proceed from Real Estate Transactions,",
          u"to report sale or exchange transaction for money, indebtedness, property, or services of any present or future ownership interest in any improved or unimproved land, permanent structures, residential, commercial, industrial building, stock in a cooperative housing corporation or non-contingent interest in standing timber."}},
        {u"1099-SA", Ending::NotEfiled,
         {u"Use Form 1099-SA, Distributions From an HSA, Archer MSA, or Medicare Advantage MSA,",
          u"to report distributions made from an HSA, Archer MSA, or Medicare Advantage MSA (MA MSA). The distribution may have been paid directly to a medical service provider or to the account holder. A separate return must be filed for each plan type."}},
        {u"W-2G", Ending::NotEfiled,
         {u"Use Form W-2G, Certain Gambling Winnings,",
          u"to report gambling winnings and any federal income tax withheld on those winnings. The requirements for reporting and withholding depend on the type of gambling, the amount of the gambling winnings, and generally the ratio of the winnings to the wager."}},
        {u"3921", Ending::NotEfiled,
         {u"Use Form 3921, Exercise of an Incentive Stock Option under Section 422(b),",
          u"for every corporation which in any calendar year transfers to any person a share of stock pursuant to that person's exercise of an incentive stock option described in section 422(b)."}},
        {u"3922", Ending::NotEfiled,
         {u"Use Form 3922, Transfer of Stock Acquired through an Employee Stock Purchase Plan under Section 423(c),",
          u"for every corporation, which in any calendar year records, or has by its agent recorded, a transfer of the legal title of a share of stock acquired by the transferor (person who acquires the shares pursuant to the exercise of the option) pursuant to the transferor's exercise of an option granted under an employee stock purchase plan and described in section 423(c) (where the exercise price is less than 100% of the value of the stock on the date of grant, or is not fixed or determinable on the date of grant)."}},
        {u"5498", Ending::NotEfiled,
         {u"Use Form 5498, IRA Contribution Information,",
          u"with the IRS by June 1, 2016, for each person for whom in 2015 you maintained any individual retirement arrangement (IRA), including a deemed IRA under section 408(q)."}},
        {u"5498-ESA", Ending::NotEfiled,
         {u"Use Form 5498-ESA, Coverdell ESA Contribution Information,",
          u"with the IRS by June 1, 2016, for each person for whom you maintained any Coverdell education savings account (ESA) during 2015."}},
        {u"5498-SA", Ending::NotEfiled,
         {u"Use Form 5498-SA, HSA, Archer MSA, or Medicare Advantage MSA Information,",
          u"with the IRS on or before June 1, 2016, for each person for whom you maintained an HSA, Archer MSA, or Medicare Advantage MSA (MA MSA) during 2015. You are required to file if you are the trustee or custodian of an HSA, Archer MSA, or MA MSA. A separate form is required for each type of plan."}},
        {u"W-2", Ending::Efiled,
         {u"File Form W-2, Wage and Tax Statement,",
          u"for each employee you have paid remuneration, including noncash payments of $600 or more for the year (all amounts if any income, social security, or Medicare tax was withheld) for services performed."}},
        {u"W-2C", Ending::Efiled,
         {u"This is a corrected Form W-2, Wage and Tax Statement, (or Form W-2AS, W-2CM, W-2GU, W-2VI or W-2c) for the tax year shown in box c."}},
        {u"1095-B", Ending::NotEfiled,
         {u"Use form 1095-B to report certain information to the IRS and to taxpayers about individuals who are covered by minimum essential coverage and therefore are not liable for the individual shared responsibility payment."}},
        {u"1095-C", Ending::NotEfiled,
         {u"Employers with 50 or more full-time employees (including full-time equivalent employees) use Form 1095-C to report the information required under sections 6055 and 6056 about offers of health coverage and enrollment in health coverage for their employees. Form 1095-C is used to report information about each employee. Form 1095-C is also used in determining the eligibility of employees for the premium tax credit.",
          u"",
          u"Employers that offer employer-sponsored self-insured coverage also use Form 1095-C to report information to the IRS and to employees about individuals who have minimum essential coverage under the employer plan and therefore are not liable for the individual shared responsibility payment for the months that they are covered under the plan."}},
        {u"1094-B", Ending::Transmittal,
         {u"Use this form to transmit paper form 1095-B to the IRS."}},
        {u"1094-C", Ending::Transmittal,
         {u"Use this form to transmit paper form 1095-C to the IRS."}},
        {u"1096", Ending::Transmittal,
         {u"Use this form to transmit paper Forms 1097, 1098, 1099, 3921, 3922, 5498, and W-2G to the IRS."}},
        {u"W-3", Ending::Transmittal,
         {u"Anyone required to file Form W-2 must file Form W-3 to transmit Copy A of Forms W-2. Make a copy of Form W-3; keep it and Copy D (For Employer) of Forms W-2 with your records for 4 years."}},
        {u"W-3C", Ending::Transmittal,
         {u"Use this form to transmit Copy A of Form(s) W-2c, Corrected Wage and Tax Statement (Rev. 2-2009). Make a copy of Form W-3c and keep it with Copy D (For Employer) of Forms W-2c for your records. File Form W-3c even if only one Form W-2c is being filed or if those Forms W-2c are being filed only to correct an employee's name and social security number (SSN) or the employer identification number (EIN). See the General Instructions for Forms W-2 and W-3 for information on completing this form."}},
    };
    return all;
}

QString composed(const ToolTipEntry& entry)
{
    const QString crlf = QStringLiteral("\r\n");
    QStringList lines;
    for (const char16_t* line : entry.lines)
        lines.append(QString::fromUtf16(line));
    QString text = lines.join(crlf);
    switch (entry.ending) {
    case Ending::Efiled:
        text += crlf + crlf + QStringLiteral("This form can be e-filed through the software.");
        break;
    case Ending::NotEfiled:
        text += crlf + crlf + QStringLiteral("This form can't be e-filed through the software.");
        break;
    case Ending::Transmittal:
        break;
    }
    return text + crlf;
}

QHash<QString, QString> buildTexts()
{
    QHash<QString, QString> texts;
    for (const ToolTipEntry& entry : entries())
        texts.insert(QString::fromUtf16(entry.key), composed(entry));
    return texts;
}

} // namespace

QString MenuToolTipText(const QString& itemText)
{
    static const QHash<QString, QString> texts = buildTexts();
    return texts.value(itemText);
}
