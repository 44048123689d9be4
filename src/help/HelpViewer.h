#pragma once

#include <QMargins>
#include <QPoint>
#include <QString>
#include <QtGlobal>

// What the help object asks of whatever shows the help pages: the requests, numbered
// as help viewers number them, and the records that travel with them.

enum class HelpCommand {
    DisplayTopic = 0,
    DisplayToc = 1,
    DisplayIndex = 2,
    DisplaySearch = 3,
    KeywordLookup = 13,
    DisplayTextPopup = 14,
    HelpContext = 15,
    CloseAll = 18,
    AlinkLookup = 19,
};

// A keyword or associative-link look-up. A null default topic, message text or title
// leaves the viewer to its own behaviour when nothing is found.
struct HelpLinkRecord {
    bool reserved = false;
    QString keywords;          // separated by semicolons
    QString defaultUrl;
    QString msgText;
    QString msgTitle;
    QString window;            // null: the default window
    bool indexOnFail = false;
};

// A full-text search request.
struct HelpSearchQuery {
    bool unicodeStrings = false;
    QString query;
    qint32 proximity = 0;
    bool stemmedSearch = false;
    bool titleOnly = false;
    bool execute = true;
    QString window;
};

// A text popup at a screen position.
struct HelpPopupRecord {
    qint32 stringId = 0;       // number of the text in the popup file
    QString text;              // the literal text; null for a text from the popup file
    QPoint position;
    quint32 textColor = 0;     // 0x00BBGGRR
    quint32 backColor = 0;
    QMargins margins{-1, -1, -1, -1};
    QString font;              // "face, size, charset, styles"
};

// One request. `file` is the help folder, followed by ">" and a window name when the
// request names a window, or by "::/" and a popup file's name for a text popup.
struct HelpRequest {
    qintptr owner = 0;
    QString file;
    HelpCommand command = HelpCommand::DisplayTopic;
    QString topic;             // DisplayTopic: a page of the help folder; empty for its first page
    qint32 topicId = 0;        // HelpContext
    HelpLinkRecord link;       // KeywordLookup, AlinkLookup
    HelpSearchQuery search;    // DisplaySearch
    HelpPopupRecord popup;     // DisplayTextPopup
};

// Shows the help pages.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;

    // Carries out one request; answers the handle of the help window it opened or
    // brought up, 0 when none.
    virtual qintptr HtmlHelp(const HelpRequest& request) = 0;
    // True while the help window with that handle is open.
    virtual bool IsHelpWindow(qintptr handle) const = 0;
    // Puts the pointer into what's-this mode.
    virtual void InvokeWhatsThis(qintptr window) = 0;
};
