// The recognition module: Tesseract's text recognition and ZXing's code reading.

#include "Recognition.h"
#include "RecognitionCalls.h"
#include "engine/core/KindModule.h"

KELVO_MODULE_EXPORT const kelvo::RecognitionCalls kelvo_recognition_calls = {
    .recognizeText = kelvo::ConvertEngine::recognizeText,
    .readCodes = kelvo::ConvertEngine::readCodes,
};
