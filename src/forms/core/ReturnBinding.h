#pragma once

#include <QList>
#include <QString>

#include <memory>

class BoxControls;
class CForm;
class DBObj;
class Prompter;
class QObject;
struct NavigatorState;
struct ReturnForm;

// One control bound to a column of the table a binder reads (field type FSTR or FLONG).
struct BoundBox {
    QObject* control = nullptr;
    QString column;
    int fieldType = 2;
};

// Loads a saved return into an entry screen's boxes through a binder, and keeps the
// binder until it is released.
class ReturnBinding {
public:
    ReturnBinding(DBObj& db, Prompter& prompter, const ReturnForm& form, const BoxControls& controls);
    ~ReturnBinding();
    ReturnBinding(const ReturnBinding&) = delete;
    ReturnBinding& operator=(const ReturnBinding&) = delete;

    // Each bound box of the box table with its column (FSTR), then the record number
    // (FSTR) and the payer and recipient keys (FLONG).
    QList<BoundBox> boundBoxes() const;
    // The return of `tin` the navigator's state names, through a fresh binder. False when
    // no row matched.
    bool load(const QString& tin, const NavigatorState& state);
    void release();

private:
    DBObj& m_db;
    Prompter& m_prompter;
    const ReturnForm& m_form;
    const BoxControls& m_controls;
    std::unique_ptr<CForm> m_binder;
};
