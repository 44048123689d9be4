#pragma once

#include <QString>

#include <memory>
#include <optional>

class CForm;
class EntryScreenWidget;

// The payer and recipient blocks of an entry screen, loaded from the hand-over table
// TempInfo through binders (SetCompInfo: the payer; SetInfo: payer and recipient), then
// finished for display: city lines built from their pieces, stored double quotes shown
// as apostrophes, the two street lines joined, the TIN kind set and the account number
// fetched. A look-up that fails is reported and ends the load there, so that a half-built
// block is never shown as a finished one; without a payer (no hand-over row) the load
// builds nothing and leaves the screen as it was.
class PartyBlockLoader {
public:
    explicit PartyBlockLoader(EntryScreenWidget& screen);
    ~PartyBlockLoader();

    void loadPayer();
    void loadPayerAndRecipient(const QString& currentTin);
    // Stored double quotes back into apostrophes in the name and address boxes.
    void showNames();
    // Drops the hand-over binder (the payer binder stays).
    void release();

private:
    std::optional<QString> payerTinColumn();
    // Each builds its city line; false when the hand-over ends there (no payer shown, or
    // a look-up that failed and was reported).
    bool showPayerCityLine(bool afterRecipientLoad);
    bool showRecipientCityLine(const QString& currentTin);
    void loadFailed();

    EntryScreenWidget& m_screen;
    std::unique_ptr<CForm> m_payerBinding;
    std::unique_ptr<CForm> m_partyBinding;
};
