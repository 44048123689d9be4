#pragma once

#include "ListLine.h"

#include <QMetaObject>
#include <QString>
#include <QVariantList>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

class DBObj;
class EntryScreenSource;
class ReturnEntryScreen;
class Navigator;
class Prompter;

// Which list the search works on (the option buttons optTop and optBottom).
enum class SearchSide { Top, Bottom };

// The navigator's list picks and search, without widgets: the recipient choice
// (lstEmployee_Click), the finished-return loading (lstFinishedW2_Click) and the
// recipient search (cmdSearch_Click and the search box's keys). They work on the
// navigator's state and lists and drive the entry screen of its form key through the
// return contract (summary screens take no picks). Keys come from the chosen ListLine,
// never from its text.
//
// A pick never runs inside another: lines chosen from code here do not raise the
// list's handler again, and a pick that arrives while one runs is refused.
class NavigatorPicks {
public:
    NavigatorPicks(Navigator& navigator, DBObj& db, Prompter& prompter, EntryScreenSource& screens);
    ~NavigatorPicks();
    NavigatorPicks(const NavigatorPicks&) = delete;
    NavigatorPicks& operator=(const NavigatorPicks&) = delete;

    // Lets pending interface events run at the pauses the picks make (the panel's
    // Yield); nothing while none is set.
    void SetYield(std::function<void()> yield);
    // Shows the busy pointer (true) while a pick loads the recipient or the return, and
    // takes it away (false) when the load has ended; never over a question of the pick.
    // Nothing while none is set.
    void SetBusyPointer(std::function<void(bool)> show);

    // The upper list's chosen line became the chosen recipient.
    void lstEmployee_Click();
    // The lower list's chosen line is loaded into the entry screen.
    void lstFinishedW2_Click();

    // The option buttons: the side the search works on and the active list.
    void optTop_Click();
    void optBottom_Click();
    SearchSide Side() const { return m_side; }

    // The search box (txtSearch): its text, as typed.
    QString SearchText() const { return m_searchText; }
    void SetSearchText(const QString& text) { m_searchText = text; }
    static QString SearchPrompt() { return QStringLiteral("Search for Recipient"); }
    // The Search button.
    void cmdSearch_Click();
    // The box gets the focus: an empty box shows the prompt again (the panel then
    // selects the whole text).
    void txtSearch_GotFocus();
    // A character typed into the box: Backspace (8) refills both lists.
    void txtSearch_KeyPress(int keyAscii);
    // A key going down in the box: Delete (46) refills the recipient list.
    void txtSearch_KeyDown(int keyCode);

    // bProceed: the last pick went on to load the entry screen.
    bool Proceed() const { return m_proceed; }
    // lblIndex: the position handed to the entry screen's txtIndex.
    std::optional<qsizetype> IndexForScreen() const { return m_indexForScreen; }
    // A pick or search is running.
    bool Running() const { return m_running; }

private:
    struct RunScope;

    // The return screen of the navigator's form key; null for a summary form.
    ReturnEntryScreen* screen() const;
    // Runs a pick or the search unless one is running; a failure ends it quietly.
    void runGuarded(void (NavigatorPicks::*run)());
    // The list the user works in: bTopList, bBottomList and the search side.
    void chooseSide(SearchSide side);
    // Whether the query finds a row; nothing when it could not be run.
    std::optional<bool> rowExists(const QString& sql, const QVariantList& values);
    // The screen's record buttons after a recipient pick and after a finished-return load.
    void recipientButtons(ReturnEntryScreen* entryScreen);
    void finishedButtons(ReturnEntryScreen* entryScreen, bool enableNew);
    void pause();
    bool summaryKey() const;
    void clearTempInfo();

    // recipient choice
    void recipientChoice();
    void recipientMember(ReturnEntryScreen* entryScreen, const ListLine& chosen, qint64 key);
    void recipientMemberW2C(ReturnEntryScreen* entryScreen, qint64 key);
    void recipientClosing();
    // finished-return loading
    void finishedLoading();
    void finishedMember(ReturnEntryScreen* entryScreen);
    void finishedMemberW2C(ReturnEntryScreen* entryScreen);
    void finishedClosing();
    // search
    void search();
    void refillRecipients();
    // The hidden copies (lstTopSearch, lstBottomSearch) follow every fill of the visible
    // lists; a list the search narrowed keeps its full copy until it is filled again.
    void syncHiddenCopies();

    Navigator& m_navigator;
    DBObj& m_db;
    Prompter& m_prompter;
    EntryScreenSource& m_screens;
    std::function<void()> m_yield;
    std::function<void(bool)> m_busyPointer;
    class BusyWhileLoading;

    SearchSide m_side = SearchSide::Top;
    QString m_searchText = SearchPrompt();
    bool m_proceed = true;
    std::optional<qsizetype> m_indexForScreen;
    QString m_currentTin;                 // sCurrentSSN
    std::optional<qint64> m_currentPersId;// iCurrentPersID
    bool m_running = false;
    std::optional<std::vector<ListLine>> m_narrowedTop;
    std::optional<std::vector<ListLine>> m_narrowedBottom;
    QMetaObject::Connection m_changedConnection;
};
