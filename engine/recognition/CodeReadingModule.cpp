// The code reading module: ZXing.

#include "Recognition.h"
#include "RecognitionCalls.h"

KELVO_MODULE_EXPORT const kelvo::CodeReadingCalls kelvo_code_reading = {
    .readCodes = kelvo::ConvertEngine::readCodes,
};
