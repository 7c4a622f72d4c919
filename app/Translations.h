#pragma once

// The program's sentences in the user's language: the translation for the locale's languages
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), and Qt's own for its dialogs' buttons.

#include <QTranslator>

namespace kelvo {

/// Loads the translations for the user's languages and installs them in the application, which
/// must exist, for as long as this lives; English needs none.
class Translations {
  public:
    Translations();
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

  private:
    QTranslator ours_;
    QTranslator qt_;
};

}  // namespace kelvo
