#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kelvo {

/// Tesseract's name for the language of a locale name ("de_DE.UTF-8" gives "deu",
/// "zh_TW" gives "chi_tra"); empty for English, "C", "POSIX" and languages it lacks.
std::string tesseractLanguageOf(std::string_view locale);

/// The folder Tesseract reads its language data from: TESSDATA_PREFIX when set, else the
/// system's own.
std::filesystem::path tessdataFolder();

/// The languages to recognise, as Tesseract takes them: "eng", plus the user's locale
/// language ("eng+deu") when its data is installed.
std::string recognitionLanguages();

}  // namespace kelvo
