// The text recognition module: Tesseract.

#include "Recognition.h"
#include "RecognitionCalls.h"

KELVO_MODULE_EXPORT const kelvo::TextRecognitionCalls kelvo_text_recognition = {
    .recognizeText = kelvo::ConvertEngine::recognizeText,
};
