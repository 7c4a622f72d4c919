#include "ConvertError.h"

namespace kelvo {

ConvertError ConvertError::fromSystem(std::error_code code) {
    std::string text = code.message();
    if (text.empty()) {
        text = "The file system reported an error";
    }
    return ConvertError(text);
}

ConvertError ConvertError::fromErrno(int error) {
    return fromSystem(std::error_code(error, std::generic_category()));
}

}  // namespace kelvo
