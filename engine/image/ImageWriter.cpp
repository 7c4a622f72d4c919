#include "ImageWriter.h"

namespace kelvo {

void ConvertEngine::write(const vips::VImage&, const std::filesystem::path&, ImageType, double) {
    throw ConvertError("The image writer is not built yet");
}

}  // namespace kelvo
