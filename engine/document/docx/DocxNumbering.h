#pragma once

// The list definitions of a Word document (numbering.xml), as Qt's lists show them.

#include <QByteArray>
#include <QString>
#include <QTextListFormat>
#include <map>
#include <optional>

namespace kelvo {

class DocxNumbering {
  public:
    void load(const QByteArray& xml);

    /// The look of level `level` (0 to 8) of list `numId`; nullopt for no list, or a level
    /// that shows no number or bullet.
    std::optional<QTextListFormat> format(const QString& numId, int level) const;

  private:
    struct Level {
        QString format;  // "bullet", "decimal", "lowerLetter", ...
        QString text;    // "%1.", "•"
    };
    std::map<QString, std::map<int, Level>> abstractLevels_;
    std::map<QString, QString> abstractOfNum_;
};

}  // namespace kelvo
