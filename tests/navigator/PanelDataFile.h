#pragma once

#include <memory>
#include <vector>

#include "EntryScreen.h"
#include "ListLine.h"
#include "Navigator.h"
#include "NavigatorPicks.h"
#include "NavigatorView.h"
#include "PanelFakeScreen.h"
#include "PayerDataFile.h"
#include "RecordingSummaries.h"

// The one screen of a form key for tests of the navigator without the registry.
class FakeScreenSource : public EntryScreenSource {
public:
    EntryScreen* Screen(const QString& formKey) override { return LoadedScreen(formKey); }
    EntryScreen* LoadedScreen(const QString& formKey) const override
    {
        return screen && screen->FormKey() == formKey ? screen : nullptr;
    }
    PanelFakeScreen* screen = nullptr;
};

// A data file with payer 5 ("ACME INC") and its recipients Jane Doe (PERSID 1), John
// Doe (2) and Mary Smith (3), a navigator for 1099-MISC with the payer chosen, its picks
// and a recording 1099-MISC screen.
class PanelDataFile : public PayerDataFile {
protected:
    void SetUp() override;
    void TearDown() override;

    static constexpr qint64 kPayer = 5;
    struct Recipient {
        qint64 persId;
        QString tin;
        QString first;
        QString last;
    };
    static const std::vector<Recipient>& recipients();

    // A line of the upper list for a recipient, and one of the lower list for a return.
    static ListLine recipientLine(const Recipient& recipient);
    static ListLine finishedLine(const Recipient& recipient, qint64 clientId);
    // Puts the lines into the visible lists (and their hidden copies).
    void showRecipients(const std::vector<ListLine>& lines);
    void showFinished(const std::vector<ListLine>& lines);
    // Stores a finished 1099-MISC of the recipient with that record number.
    void addReturn(const Recipient& recipient, qint64 clientId);
    // The recipient TINs TempInfo holds.
    QStringList tempInfoTins();

    class QuietView : public NavigatorView {};
    QuietView view;
    FakeScreenSource source;
    RecordingSummaries summaries;
    std::unique_ptr<PanelFakeScreen> screen;
    std::unique_ptr<Navigator> navigator;
    std::unique_ptr<NavigatorPicks> picks;
};
