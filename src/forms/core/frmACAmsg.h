#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;

// The notice screen of the entry screens. Of its panels it carries the state panel, which
// tells the user that a state does not take part in the IRS Combined Federal State Filing
// Program, and the (empty) transmittal panel that the state notice moves out of sight.
class frmACAmsg : public QDialog {
    Q_OBJECT
public:
    explicit frmACAmsg(QWidget* parent = nullptr);

    // The state notice: the state panel in place, the transmittal panel away, the form
    // name ("1099-MISC") as caption. The caller shows the screen modally.
    void placeStateNotice(const QString& formName);

    // Shows the state notice modally and returns when the user has closed it.
    static void ShowStateNotice(QWidget* parent, const QString& formName);

    QWidget* picStateMsg;
    QWidget* picALE;
    QLabel* lblLink;
    QPushButton* cmdOK;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    // The "here." link was clicked: the caller shows the list of participating states.
    void lblLink_Click();
};
