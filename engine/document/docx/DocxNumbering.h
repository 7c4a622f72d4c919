#pragma once

// The list definitions of a Word document (numbering.xml): as Qt's lists show them for the
// writers, and level by level as Word numbers them for the printed copy.

#include <QByteArray>
#include <QString>
#include <QTextListFormat>
#include <map>
#include <optional>

#include "engine/document/model/ListNumbering.h"

namespace kelvo {

class DocxNumbering {
  public:
    void load(const QByteArray& xml);

    /// The look of level `level` (0 to 8) of list `numId`; nullopt for no list, or a level
    /// that shows no number or bullet.
    std::optional<QTextListFormat> format(const QString& numId, int level) const;

    /// How list `numId` counts: its levels with its own overrides, the key of the count it
    /// shares with the other lists of its abstract definition, and the levels it starts
    /// again (at the value given) where it is first used.
    struct Numbered {
        ListDefinition levels;
        QString counter;
        std::map<int, int> startOverrides;
    };
    const Numbered* numbered(const QString& numId) const;

  private:
    struct Level {
        QString format;  // "bullet", "decimal", "lowerLetter", ...
        QString text;    // "%1.", "•"
        ListLevel full;
    };
    struct Num {
        QString abstract;
        std::map<int, int> startOverrides;
        std::map<int, Level> levels;  // overridden in full
    };
    void finish();

    std::map<QString, std::map<int, Level>> abstractLevels_;
    std::map<QString, Num> nums_;
    std::map<QString, Numbered> numbered_;
};

}  // namespace kelvo
