#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QObject;
class QLineEdit;
class QWidget;
struct Box;
struct ReturnForm;
struct UserEntry;

// The controls of an entry screen, made from its form's box table: one text box per
// row (a drop-down list for a code list, a framed label for a box shown on several
// lines), named after the row, in the table's order,
// which is the tab order; work boxes hidden. The rows decide alignment, read-only state
// and focus policy (their typing limits bound what the user enters, never the control);
// the form's roles mark VOID (reached by a click only), the TIN boxes and the marks.
class BoxControls {
public:
    BoxControls() = default;
    void build(QWidget& screen, const ReturnForm& form);

    // The text box of that name; null when there is none (or it is a list).
    QLineEdit* line(const QString& name) const { return m_lines.value(name); }
    // The drop-down list of that name; null when there is none.
    QComboBox* list(const QString& name) const { return m_lists.value(name); }
    // The box of that name shown on several lines; null when there is none.
    QLabel* shown(const QString& name) const { return m_shown.value(name); }
    // The control of that name, whichever kind; null when none.
    QWidget* control(const QString& name) const;
    // The box row a control was made from; null for a control the table did not make.
    const Box* boxOf(const QObject* control) const { return m_rows.value(control); }
    // The text of a control (a list's current text); empty when there is none.
    QString text(const QString& name) const;
    void setText(const QString& name, const QString& text) const;
    // Every control made, in table order.
    const QList<QWidget*>& all() const { return m_all; }

    // What the user puts into a text box, or into a code list that takes typed text,
    // other than key by key (pasted, dropped) is judged by its row (JudgeUserEntry);
    // `refused` runs with the row after a refused entry, which the box has undone. Text
    // the program sets is never judged.
    void guardEntries(const ReturnForm& form, const std::function<void(const Box&, const UserEntry&)>& refused);
    // `edited` runs on the user's edit of a box that marks changes: typed, pasted,
    // dropped or cut, or a pick in a code list (the same entry again included) whose row
    // says a pick marks.
    void onUserEdit(QObject& context, const std::function<void()>& edited) const;
    // `edited` runs on the user's edit of any box, whether it marks changes or not: typed,
    // pasted, dropped or cut, or a pick in a code list. The program's changes never run it.
    void onAnyUserEdit(QObject& context, const std::function<void()>& edited) const;
    // `changed` runs on every change of the text of a box that marks changes: the user's,
    // or the program's (a load, a clear, a reformatting, a fill).
    void onChange(QObject& context, const std::function<void()>& changed) const;
    // `picked` runs with the box's name on the user's pick in a code list (the same entry
    // again included).
    void onPick(QObject& context, const std::function<void(const QString&)>& picked) const;

private:
    // `run` runs on that signal of each text box and each list that marks changes; a
    // list's signal that is the user's pick only where its row says a pick marks.
    template <typename LineSignal, typename ListSignal>
    void onMarking(QObject& context, LineSignal lineSignal, ListSignal listSignal, bool listSignalIsPick,
                   const std::function<void()>& run) const;

    QHash<QString, QLineEdit*> m_lines;
    QHash<QString, QComboBox*> m_lists;
    QHash<QString, QLabel*> m_shown;
    QHash<const QObject*, const Box*> m_rows;
    QList<QWidget*> m_all;
};
