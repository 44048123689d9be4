#pragma once

#include <QString>

// An asset code with its active flag and its position in a grid (-1: none yet).
class ColCodesComm {
public:
    QString AssetCode() const;
    void setAssetCode(const QString& strAssetCode);
    bool CommActive() const;
    void setCommActive(bool bCommVal);
    qint32 Row() const;
    void setRow(qint32 inRow);
    qint32 Col() const;
    void setCol(qint32 inCol);

private:
    QString m_assetCode;
    bool m_commActive = false;
    qint32 m_row = -1;
    qint32 m_col = -1;
};
