#pragma once

#include <QSet>
#include <QString>

#include <optional>

#include "Face.h"
#include "FaceRegistry.h"

// The columns, upper-cased, that some face of the form prints from its print table; a
// face that does not load leaves its reason in `why`.
inline QSet<QString> FacePrintedColumns(const QString& formKey, QString& why)
{
    QSet<QString> printed;
    for (const FaceLayout& layout : FaceRegistry::standard().layouts()) {
        if (layout.formKey != formKey)
            continue;
        for (const QString& name : layout.faceNames()) {
            const std::optional<Face> face = Face::load(name, &why);
            if (!face)
                return {};
            for (const FaceBox& box : face->boxes) {
                for (const QString& source : box.sources)
                    printed.insert(source.toUpper());
            }
        }
    }
    return printed;
}
