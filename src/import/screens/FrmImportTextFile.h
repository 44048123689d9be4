#pragma once

#include <QDialog>
#include <QStringList>

#include <optional>

#include "ImportRun.h"
#include "TextImportFile.h"

class DBObj;
class Prompter;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TextImportHost;
struct ImportForm;

// The text import wizard: the user chooses the delimiter, whether the first row names
// the columns and the text qualifier (the quote at first, as a spreadsheet writes it),
// sees the file's first lines as Process will read them and presses Process, which
// stages every line into the staging table it was opened for and runs the clean-up and
// the save of that table's form type for the payer and with the answer (replace or add)
// the import screen held when it opened. The wizard's pages and table name are kept as
// hidden state; its Next, Previous and Cancel buttons and its type box stand outside the
// window's visible area, where only the keyboard's focus reaches them. The destination is
// always the open data file.
class FrmImportTextFile : public QDialog {
    Q_OBJECT
public:
    FrmImportTextFile(DBObj& db, Prompter& prompter, TextImportHost& importScreen, const QString& source,
                      const QString& table, QWidget* parent = nullptr);

    // The names Process gives the columns, after its repairs.
    const QStringList& fieldNames() const { return m_names; }
    int page() const { return m_page; }

    QRadioButton* optDelimiter[5];
    QLineEdit* txtOther;
    QCheckBox* chkFirstRow;
    QComboBox* cboQualifier;
    QTableWidget* flxPreview;
    QPushButton* cmdFinish;
    QLabel* lblMsg;
    QLabel* lblPercent;
    QComboBox* txtName;
    QComboBox* cboType;
    QCheckBox* chkFix;
    QPushButton* cmdNext;
    QPushButton* cmdPrevious;
    QPushButton* cmdCancel;

public Q_SLOTS:
    void optDelimiter_Click(int index);
    void chkFirstRow_Click();
    void cmdFinish_Click();
    void cmdNext_Click();
    void cmdPrevious_Click();
    void cmdCancel_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildTextPreview(const QString& delimiter);
    void showPage(int page);
    void ShowPageHeader();
    void CheckSourceAndDestination();
    // Next, Previous and Cancel just right of the visible area, the type box just below it.
    void placeOutOfSight();
    // The source's text; false with the reader's reason (empty for a missing file) when
    // it cannot be read.
    bool readSource(QString& text, QString& problem, QList<qint64>* undecodedLines = nullptr);

    // The options Process reads the file with, the preview too.
    TextImportOptions readOptions() const;

    DBObj& m_db;
    Prompter& m_prompter;
    TextImportHost& m_importScreen;
    // What the import is for: the form type of the table, the payer and the answer to the
    // import screen's question.
    const ImportForm* m_form = nullptr;
    std::optional<ImportPayer> m_payer;
    bool m_append = false;
    QString m_source;
    QString m_delimiter;
    int m_delimiterChoice = 0;
    int m_page = 0;
    QStringList m_firstLine;
    QStringList m_names;
};
