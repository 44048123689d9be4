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
// fetched. A look-up that fails is reported and leaves the boxes as they were.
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
    void showPayerCityLine(bool afterRecipientLoad);
    void showRecipientCityLine(const QString& currentTin);
    void loadFailed();

    EntryScreenWidget& m_screen;
    std::unique_ptr<CForm> m_payerBinding;
    std::unique_ptr<CForm> m_partyBinding;
};
