/*
 * Declares a plain value record with no links between its fields: setting one flag never changes
 * another.
 */
#pragma once

#include <QString>

// One location record: code, label, type and three flags.
class CLocRecs {
public:
    void AddData(qint32 nLCode, const QString& strLoc, const QString& strType, bool bNew,
                 bool bHasAssets, bool bZapIt);

    bool IsNew() const;
    void setIsNew(bool bNew);
    bool HasAssets() const;
    void setHasAssets(bool bHasAssets);
    bool ZapIt() const;
    void setZapIt(bool bZapIt);
    qint32 LocCode() const;
    void setLocCode(qint32 nLocCode);
    QString LocType() const;
    void setLocType(const QString& strLocType);
    QString LocLabel() const;
    void setLocLabel(const QString& strLocationLabel);

private:
    // Before AddData or a setter runs, the code is 0, the texts are empty and the flags false.
    qint32 m_locCode = 0;
    QString m_locLabel;
    QString m_locType;
    bool m_isNew = false;
    bool m_hasAssets = false;
    bool m_zapIt = false;
};
