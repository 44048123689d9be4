#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

class QLabel;
class QShowEvent;

// The layout notes of a 1095-B or 1095-C print: a small window beside the print screen
// that explains the portrait (substitute, double-window envelope) or the landscape
// (official) layout of the employee copy (Copy B) or the employer copy (Copy C). It has
// no buttons or input; the print screen picks caption, panel and height, shows it and
// closes it. Its texts follow the copy ticked on the print screen at every showing.
class frmACAprintMsg : public QWidget {
    Q_OBJECT
public:
    // `printScreen`: the window it is placed beside (may be null).
    explicit frmACAprintMsg(QWidget* printScreen = nullptr);

    enum class Layout { Portrait, Landscape };
    // Caption ("Employee Copy - Portrait Layout Notes"), the panel in view and the height
    // in twips (2970 or 2870 for the portrait notes, 2500 for the landscape ones), then
    // shown beside the print screen, not modal.
    void ShowLayoutNotes(const QString& caption, Layout layout, int heightTwips);
    void CloseLayoutNotes();

    // Which of Copy B and Copy C the print screen has ticked (B is asked first).
    std::function<std::pair<bool, bool>()> copiesTicked;
    // Both notice texts from the ticked copies; with neither ticked they stay as they are.
    void FillTexts();

    // The texts of a copy; empty with neither copy ticked.
    static QString PortraitText(bool copyB, bool copyC);
    static QString LandscapeText(bool copyB, bool copyC);
    // The width in pixels a window needs for its title bar to show `caption` whole.
    static int TitleRoom(const QWidget& window, const QString& caption);

    QWidget* picPortrait;
    QWidget* picLandscape;
    QLabel* lblPortrait;
    QLabel* lblWarning;
    QLabel* lblLandscape;
    QLabel* lblEmployeeLandscape;

protected:
    bool event(QEvent* event) override;

private:
    QWidget* m_printScreen;
};
