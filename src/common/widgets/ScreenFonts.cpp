#include "ScreenFonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <utility>

namespace {

// Each face's own family first, then the families drawn to its metrics, then the nearest
// of its kind.
QStringList candidates(ScreenFace face)
{
    switch (face) {
    case ScreenFace::Arial:
        return {QStringLiteral("Arial"),         QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                QStringLiteral("Nimbus Sans"),   QStringLiteral("Nimbus Sans L"),   QStringLiteral("Helvetica"),
                QStringLiteral("TeX Gyre Heros"), QStringLiteral("FreeSans")};
    case ScreenFace::ArialNarrow:
        return {QStringLiteral("Arial Narrow"),          QStringLiteral("Liberation Sans Narrow"),
                QStringLiteral("Nimbus Sans Narrow"),    QStringLiteral("TeX Gyre Heros Cn"),
                QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Noto Sans Condensed")};
    case ScreenFace::SansSerif:
        return {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"),
                QStringLiteral("DejaVu Sans"),   QStringLiteral("Verdana"),              QStringLiteral("Bitstream Vera Sans")};
    case ScreenFace::TimesNewRoman:
        return {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                QStringLiteral("Nimbus Roman"),    QStringLiteral("Nimbus Roman No9 L"), QStringLiteral("Times"),
                QStringLiteral("TeX Gyre Termes"), QStringLiteral("FreeSerif"),       QStringLiteral("DejaVu Serif")};
    }
    return {};
}

// A family as QFontDatabase lists it, with the foundry it adds where two foundries share
// a name ("Nimbus Sans [UKWN]").
bool names(const QString& installed, const QString& family)
{
    if (installed.compare(family, Qt::CaseInsensitive) == 0)
        return true;
    return installed.size() > family.size() + 2 && installed.startsWith(family, Qt::CaseInsensitive)
           && installed.mid(family.size()).startsWith(QLatin1String(" ["));
}

// The families of this system, read once.
const QStringList& systemFamilies()
{
    static const QStringList families = QFontDatabase::families();
    return families;
}

} // namespace

namespace ScreenFonts {

QString NearestFamily(ScreenFace face, const QStringList& installed)
{
    for (const QString& family : candidates(face)) {
        for (const QString& present : installed) {
            if (names(present, family))
                return present;
        }
    }
    return QString();
}

QFont inFace(QFont font, ScreenFace face, const QStringList& installed)
{
    const QString family = NearestFamily(face, installed);
    if (!family.isEmpty()) {
        font.setFamilies({family});
        font.setStretch(QFont::AnyStretch);
        return font;
    }
    // None of the face's families: the system's serif face for the serif one; else the
    // nearest sans serif face the system has, narrowed for the narrow face.
    if (face == ScreenFace::TimesNewRoman) {
        font.setFamilies({QStringLiteral("serif")});
        font.setStyleHint(QFont::Serif);
        font.setStretch(QFont::AnyStretch);
        return font;
    }
    const QString arial = NearestFamily(ScreenFace::Arial, installed);
    if (!arial.isEmpty())
        font.setFamilies({arial});
    font.setStyleHint(QFont::SansSerif);
    font.setStretch(face == ScreenFace::ArialNarrow ? int(QFont::Condensed) : int(QFont::AnyStretch));
    return font;
}

QFont inFace(QFont font, ScreenFace face)
{
    return inFace(std::move(font), face, systemFamilies());
}

QFont font(ScreenFace face, qreal points, bool bold)
{
    QFont made = inFace(QGuiApplication::font(), face);
    if (points > 0)
        made.setPointSizeF(points);
    made.setBold(bold);
    return made;
}

} // namespace ScreenFonts
