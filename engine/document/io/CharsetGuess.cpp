/*
 * Puts a name to the code page of legacy bytes and turns the bytes into text, in separate steps
 * that share no state. One uchardet detector runs over the whole input, and the name it gives can
 * be tested with isWestern() and handed to decoded(). There iconv converts everything to UTF-8 in
 * a single call, and the QString is made from that.
 */
#include "CharsetGuess.h"

#include <iconv.h>
#include <uchardet/uchardet.h>

#include <QByteArray>
#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <memory>

namespace kelvo {

namespace {

struct DetectorFree {
    void operator()(uchardet* detector) const { uchardet_delete(detector); }
};
using Detector = std::unique_ptr<uchardet, DetectorFree>;

// iconv's handle is an opaque pointer with (iconv_t)-1 for failure.
class Converter {
  public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~Converter() {
        if (valid()) {
            iconv_close(handle_);
        }
    }
    // A copy would close the same handle a second time.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return reinterpret_cast<std::intptr_t>(handle_) != -1; }
    iconv_t get() const { return handle_; }

  private:
    iconv_t handle_;
};

std::string upper(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

}  // namespace

std::optional<std::string> CharsetGuess::guessed(std::string_view bytes) {
    const Detector detector(uchardet_new());
    if (!detector || uchardet_handle_data(detector.get(), bytes.data(), bytes.size()) != 0) {
        return std::nullopt;
    }
    // uchardet settles its answer once told that the input has ended, so this comes before the
    // name is asked for.
    uchardet_data_end(detector.get());
    const char* charset = uchardet_get_charset(detector.get());
    if (charset == nullptr || *charset == '\0') {
        return std::nullopt;
    }
    // The name belongs to the detector, which is freed on return, so it is copied out first.
    return std::string(charset);
}

bool CharsetGuess::isWestern(std::string_view charset) {
    static constexpr std::array<std::string_view, 5> western = {
        "ASCII", "ISO-8859-1", "ISO-8859-15", "WINDOWS-1252", "CP1252"};
    // Names match whole and in capitals: "windows-1252" is found as "WINDOWS-1252".
    return std::find(western.begin(), western.end(), upper(charset)) != western.end();
}

std::optional<QString> CharsetGuess::decoded(std::string_view bytes, const std::string& charset) {
    const Converter converter("UTF-8", charset.c_str());
    if (!converter.valid()) {
        return std::nullopt;
    }
    // No legacy code page takes more than four UTF-8 bytes for one of its bytes.
    constexpr size_t mostPerByte = 4;
    QByteArray out(static_cast<qsizetype>(bytes.size() * mostPerByte + mostPerByte),
                   Qt::Uninitialized);
    // iconv's interface takes the input as non-const, though it never writes to it.
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char* to = out.data();
    size_t toLeft = static_cast<size_t>(out.size());
    if (iconv(converter.get(), &in, &inLeft, &to, &toLeft) == static_cast<size_t>(-1) ||
        inLeft != 0) {
        return std::nullopt;
    }
    // toLeft is the room iconv did not use: 3 bytes get a buffer of 16, and if 6 are written, the
    // other 10 are cut off.
    out.truncate(out.size() - static_cast<qsizetype>(toLeft));
    return QString::fromUtf8(out);
}

}  // namespace kelvo
