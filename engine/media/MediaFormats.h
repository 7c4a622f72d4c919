#pragma once

// The containers media inputs may be read as, and the check of a written media file. Inputs
// are read through the "file" protocol alone and only by demuxers that never open another
// file or address: a playlist (HLS, concat, image sequences) posing as a movie or a song is
// refused instead of being followed.

#include <filesystem>

#include "FfmpegHandles.h"

namespace kelvo::av {

/// FFmpeg's names of the demuxers movies may be read with (QuickTime, MPEG-4 and 3GP, Matroska
/// and WebM, AVI, MPEG transport streams (TS, M2TS, MTS), Flash video, ASF and WMV, Ogg, MPEG
/// program streams, and animated GIFs, which become movies), as a list for format_whitelist.
extern const char* const movieFormats;

/// The same for sound files: MPEG-4 audio, MP3, WAV, AIFF, CAF, FLAC, Ogg (Vorbis, Opus),
/// ADTS AAC, WMA, WavPack and Matroska audio.
extern const char* const soundFormats;

/// What probing a file's first bytes found.
struct ProbedFormat {
    const AVInputFormat* format = nullptr;  // none when no demuxer recognises the file
    bool allowed = false;                   // the demuxer is one of the list's
};

/// Recognises the container of `file` as FFmpeg does (by its content, the name only a hint),
/// reading it through the file protocol only, and says whether the demuxer is in `allowed`.
/// Also silences FFmpeg's own logging, which must never reach standard error.
ProbedFormat probeFormat(const std::filesystem::path& file, const char* allowed);

/// Opens `file` with the probed demuxer, the file protocol only and `allowed` as the format
/// whitelist; empty when FFmpeg can't read its header.
InputHandle openProbed(const std::filesystem::path& file, const AVInputFormat& format,
                       const char* allowed);

/// The same probe as probeFormat, of the bytes `reader` gives (an opened file's); the reader
/// is rewound after it.
ProbedFormat probeReader(AVIOContext& reader, const char* allowed);

/// Opens the media that `reader` gives with the probed demuxer and `allowed` as the format
/// whitelist, no protocol allowed (the demuxer opens nothing else) and `interrupt` asked
/// between reads; empty when FFmpeg can't read its header. The reader must outlive the handle.
InputHandle openProbedReader(AVIOContext& reader, const AVInputFormat& format, const char* allowed,
                             const AVIOInterruptCB& interrupt);

/// True when `file`, just written as one of the containers in `formats`, opens again: its
/// header reads, it holds at least one stream, it gives a length, and every sample its index
/// lists lies within the file. A muxer that could not finish (a full disk, a failed trailer)
/// leaves a file that fails this.
bool writtenMediaReadable(const std::filesystem::path& file, const char* formats);

}  // namespace kelvo::av
