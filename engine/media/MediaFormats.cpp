/*
 * Finds the format of media and opens it with a demuxer from a caller's list. Probing yields the
 * format and whether the list allows it; opening takes that format, checks it against the list
 * again, and passes FFmpeg options that limit protocols and formats. Both steps exist for a path
 * and for a reader the caller supplies. writtenMediaReadable() runs the path pair on a file and
 * then checks its streams, duration and index.
 */
#include "MediaFormats.h"

extern "C" {
#include <libavutil/avstring.h>
}

#include <mutex>
#include <system_error>

namespace kelvo::av {

const char* const movieFormats = "mov,matroska,avi,mpegts,flv,asf,ogg,mpeg,gif";
const char* const soundFormats = "mov,mp3,wav,aiff,caf,flac,ogg,aac,asf,wv,matroska";

namespace {

// FFmpeg's own messages must never reach standard error.
void silenceLogging() {
    static std::once_flag once;
    // The log level is global to the process, so setting it once is enough.
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

// The "file:" prefix keeps every name a plain path (no "concat:" or other protocols).
std::string urlOf(const std::filesystem::path& file) {
    return "file:" + std::filesystem::absolute(file).string();
}

// Options that keep one opening within the file itself.
DictionaryHandle confinedOptions(const char* formats) {
    AVDictionary* raw = nullptr;
    av_dict_set(&raw, "protocol_whitelist", "file", 0);
    if (formats) {
        av_dict_set(&raw, "format_whitelist", formats, 0);
    }
    return DictionaryHandle(raw);
}

void closeReader(AVIOContext* reader) {
    avio_closep(&reader);
}
using ReaderHandle = Owned<AVIOContext, closeReader>;

bool inList(const AVInputFormat& format, const char* list) {
    // Both sides may be comma-separated: a demuxer with several names, such as "mov,mp4,m4a",
    // matches when one of them is listed.
    return av_match_list(format.name, list, ',') > 0;
}

// Whether every sample the demuxer's index lists for the stream ends within `size` bytes.
bool indexWithin(AVStream& stream, int64_t size) {
    // A stream without index entries passes. An entry at 900 of 200 bytes ends at 1100 and fails
    // against a size of 1000, as in a file whose end is cut off.
    const int count = avformat_index_get_entries_count(&stream);
    for (int i = 0; i < count; ++i) {
        const AVIndexEntry* entry = avformat_index_get_entry(&stream, i);
        if (entry && entry->pos + entry->size > size) {
            return false;
        }
    }
    return true;
}

ProbedFormat probeWith(AVIOContext& reader, const char* url, const char* allowed) {
    const AVInputFormat* format = nullptr;
    if (av_probe_input_buffer2(&reader, &format, url, nullptr, 0, 0) < 0 || !format) {
        return {};
    }
    return {format, inList(*format, allowed)};
}

}  // namespace

ProbedFormat probeFormat(const std::filesystem::path& file, const char* allowed) {
    silenceLogging();
    const std::string url = urlOf(file);
    DictionaryHandle options = confinedOptions(nullptr);
    AVIOContext* raw = nullptr;
    // avio_open2 replaces the dictionary with the options it did not use, so ownership is given up
    // for the call and the remainder taken back afterwards, on failure too.
    AVDictionary* rawOptions = options.release();
    const int opened = avio_open2(&raw, url.c_str(), AVIO_FLAG_READ, nullptr, &rawOptions);
    options.reset(rawOptions);
    if (opened < 0) {
        return {};
    }
    const ReaderHandle reader(raw);
    return probeWith(*reader, url.c_str(), allowed);
}

ProbedFormat probeReader(AVIOContext& reader, const char* allowed) {
    silenceLogging();
    // The name is empty, so no file extension can influence the probe.
    const ProbedFormat probed = probeWith(reader, "", allowed);
    // Probing reads ahead, and the demuxer that opens this reader next has to start at its first
    // byte. A reader that cannot go back gives an empty result.
    if (avio_seek(&reader, 0, SEEK_SET) != 0) {
        return {};
    }
    return probed;
}

InputHandle openProbedReader(AVIOContext& reader, const AVInputFormat& format, const char* allowed,
                             const AVIOInterruptCB& interrupt) {
    if (!inList(format, allowed)) {
        return {};
    }
    InputHandle media(avformat_alloc_context());
    if (!media) {
        return {};
    }
    media->pb = &reader;
    // This flag leaves the reader with the caller: closing the handle does not close it, so it
    // must outlive the handle.
    media->flags |= AVFMT_FLAG_CUSTOM_IO;
    // Set before opening, because opening already reads and may need to be interrupted.
    media->interrupt_callback = interrupt;
    // No protocol at all: the demuxer reads these bytes and can open nothing else.
    AVDictionary* rawOptions = nullptr;
    av_dict_set(&rawOptions, "protocol_whitelist", "none", 0);
    av_dict_set(&rawOptions, "format_whitelist", allowed, 0);
    DictionaryHandle options(rawOptions);
    rawOptions = options.release();
    // avformat_open_input frees the context itself when it fails.
    AVFormatContext* raw = media.release();
    const int opened = avformat_open_input(&raw, "", &format, &rawOptions);
    options.reset(rawOptions);
    if (opened < 0) {
        return {};
    }
    return InputHandle(raw);
}

InputHandle openProbed(const std::filesystem::path& file, const AVInputFormat& format,
                       const char* allowed) {
    if (!inList(format, allowed)) {
        return {};
    }
    const std::string url = urlOf(file);
    DictionaryHandle options = confinedOptions(allowed);
    AVDictionary* rawOptions = options.release();
    AVFormatContext* raw = nullptr;
    const int opened = avformat_open_input(&raw, url.c_str(), &format, &rawOptions);
    options.reset(rawOptions);
    if (opened < 0) {
        return {};
    }
    return InputHandle(raw);
}

bool writtenMediaReadable(const std::filesystem::path& file, const char* formats) {
    const ProbedFormat probed = probeFormat(file, formats);
    if (!probed.allowed) {
        return false;
    }
    InputHandle media = openProbed(file, *probed.format, formats);
    // Some formats yield their streams or duration only once packets have been read, so this comes
    // before the duration test.
    if (!media || avformat_find_stream_info(media.get(), nullptr) < 0 || media->nb_streams == 0) {
        return false;
    }
    // An unknown duration counts as unreadable, as does one of zero.
    if (media->duration == AV_NOPTS_VALUE || media->duration <= 0) {
        return false;
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) {
        return false;
    }
    for (unsigned i = 0; i < media->nb_streams; ++i) {
        if (!indexWithin(*media->streams[i], static_cast<int64_t>(size))) {
            return false;
        }
    }
    return true;
}

}  // namespace kelvo::av
