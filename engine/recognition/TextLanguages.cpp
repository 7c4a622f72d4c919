/*
 * Builds the language string Tesseract is started with from the process environment. The locale's
 * language code is mapped to a Tesseract name, which joins English only if its data file exists.
 * No result is cached, so each call reads the environment again.
 */
#include "TextLanguages.h"

#include <cstdlib>
#include <map>

namespace kelvo {

namespace {

const std::filesystem::path systemTessdata = "/usr/share/tesseract-ocr/5/tessdata";
constexpr std::string_view english = "eng";

// ISO 639-1 codes of locales and Tesseract's names for the same languages.
const std::map<std::string, std::string, std::less<>> tesseractNames = {
    {"af", "afr"}, {"ar", "ara"}, {"bg", "bul"}, {"bn", "ben"}, {"ca", "cat"}, {"cs", "ces"},
    {"cy", "cym"}, {"da", "dan"}, {"de", "deu"}, {"el", "ell"}, {"eo", "epo"}, {"es", "spa"},
    {"et", "est"}, {"eu", "eus"}, {"fa", "fas"}, {"fi", "fin"}, {"fr", "fra"}, {"ga", "gle"},
    {"gl", "glg"}, {"he", "heb"}, {"hi", "hin"}, {"hr", "hrv"}, {"hu", "hun"}, {"id", "ind"},
    {"is", "isl"}, {"it", "ita"}, {"ja", "jpn"}, {"ko", "kor"}, {"lt", "lit"}, {"lv", "lav"},
    {"mk", "mkd"}, {"ms", "msa"}, {"mt", "mlt"}, {"nb", "nor"}, {"nl", "nld"}, {"nn", "nor"},
    {"no", "nor"}, {"pl", "pol"}, {"pt", "por"}, {"ro", "ron"}, {"ru", "rus"}, {"sk", "slk"},
    {"sl", "slv"}, {"sq", "sqi"}, {"sr", "srp"}, {"sv", "swe"}, {"sw", "swa"}, {"ta", "tam"},
    {"th", "tha"}, {"tr", "tur"}, {"uk", "ukr"}, {"ur", "urd"}, {"vi", "vie"}, {"zh", "chi_sim"},
};

// The locale that names the user's language, as the C library looks it up.
std::string_view userLocale() {
    // An empty variable counts as unset. The returned view points into the environment, so it must
    // be used before anything changes that.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

}  // namespace

std::string tesseractLanguageOf(std::string_view locale) {
    // Without a separator the whole name is kept, so "de" works like "de_DE.UTF-8".
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    if (language == "zh") {
        const std::string_view territory = locale.substr(language.size());
        // Compares prefixes, as an encoding may follow: "zh_TW.UTF-8" leaves "_TW.UTF-8".
        const bool traditional = territory.rfind("_TW", 0) == 0 || territory.rfind("_HK", 0) == 0;
        return traditional ? "chi_tra" : "chi_sim";
    }
    const auto found = tesseractNames.find(language);
    return found == tesseractNames.end() ? std::string() : found->second;
}

std::filesystem::path tessdataFolder() {
    // recognizeText gives Tesseract no data path, so this has to agree with the folder the library
    // picks itself.
    const char* prefix = std::getenv("TESSDATA_PREFIX");
    return prefix != nullptr && *prefix != '\0' ? std::filesystem::path(prefix) : systemTessdata;
}

std::string recognitionLanguages() {
    std::string languages(english);
    const std::string local = tesseractLanguageOf(userLocale());
    std::error_code ignored;
    // English maps to an empty name, so "eng" is never doubled; an error while looking on disk
    // counts as not installed instead of throwing.
    if (!local.empty() &&
        std::filesystem::exists(tessdataFolder() / (local + ".traineddata"), ignored)) {
        languages += "+" + local;
    }
    return languages;
}

}  // namespace kelvo
