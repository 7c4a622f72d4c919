#pragma once

namespace kelvo {

/// How the wheel's hub pictures a file of a kind besides its file-type icon.
enum class ThumbnailStyle {
    none,        ///< the icon only
    picture,     ///< the file decoded as a picture (an image, a PDF's first page)
    videoFrame,  ///< a frame from the video
    cover,       ///< the cover picture a sound file carries, else the icon
    bookCover,   ///< the cover picture an EPUB book names, else the icon
};

}  // namespace kelvo
