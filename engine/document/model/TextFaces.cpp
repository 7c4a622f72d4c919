#include "TextFaces.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace kelvo {

namespace {

// `family` null asks for the system font itself.
QFont face(const char* family, QFontDatabase::SystemFont fallback, double points, bool bold) {
    QFont font = family && QFontDatabase::hasFamily(QString::fromLatin1(family))
                     ? QFont(QString::fromLatin1(family))
                     : QFontDatabase::systemFont(fallback);
    font.setPointSizeF(points);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    // The system fonts come as aliases ("Sans Serif"); writers need the real family's name.
    font.setFamily(QFontInfo(font).family());
    return font;
}

}  // namespace

QFont TextFaces::proportional(double points, bool bold) {
    return face(proportionalFamily, QFontDatabase::GeneralFont, points, bold);
}

QFont TextFaces::monospaced(double points, bool bold) {
    QFont font = face(monospacedFamily, QFontDatabase::FixedFont, points, bold);
    font.setFixedPitch(true);
    font.setStyleHint(QFont::Monospace);
    return font;
}

QFont TextFaces::system(double points) {
    return face(nullptr, QFontDatabase::GeneralFont, points, false);
}

QFont TextFaces::italicOf(QFont font) {
    const QString family = font.family();
    for (const QString& style : QFontDatabase::styles(family)) {
        // Oblique faces (DejaVu's) count as italic too; QFontDatabase::italic says no to them.
        if (QFontDatabase::font(family, style, font.pointSize()).style() != QFont::StyleNormal) {
            font.setItalic(true);
            break;
        }
    }
    return font;
}

}  // namespace kelvo
