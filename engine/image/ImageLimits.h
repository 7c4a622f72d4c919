#pragma once

#include <cstdint>
#include <optional>

namespace kelvo {

/// The memory one conversion may use: half of what this process can have, that is the least
/// of the machine's memory, its control group's limit and its address-space limit.
std::uint64_t memoryBudget();

/// The same from given figures (a limit that is not set is none).
std::uint64_t memoryBudget(std::uint64_t physical, std::optional<std::uint64_t> groupLimit,
                           std::optional<std::uint64_t> addressLimit);

/// The most pixels one image may have within `budget`: 16 bytes a pixel (the decoded RGBA
/// image, one repaint, and the encoder's or recogniser's own copy).
std::uint64_t maxImagePixels(std::uint64_t budget);
std::uint64_t maxImagePixels();

/// The most pixels a HEIC output may have within `budget`: the HEVC encoder keeps several
/// planes of its own and its look-ahead besides, 40 bytes a pixel in all.
std::uint64_t maxHeicPixels(std::uint64_t budget);

/// Throws ConvertError(notEnoughMemory) when the address space this process has left cannot
/// hold the HEVC encoder for `pixels`: under an address-space limit its threads, which it
/// starts by the machine's cores, would otherwise wait for ever on one that could not start.
void checkHeicEncoderRoom(std::uint64_t pixels);

/// The same for the HEVC decoder of a HEIC of `pixels`.
void checkHeicDecoderRoom(std::uint64_t pixels);

/// The same for drawing a PDF's pages on their threads with Poppler and cairo, whose failed
/// allocations end the process.
void checkPageDrawingRoom();

/// Whether this process runs under an address-space limit or a control group's memory.max.
bool underMemoryLimit();

/// Under an address-space or control-group limit, keeps malloc to two arenas: each thread's
/// own arena reserves 64 MB of address space, and a limited process runs out of it long
/// before it runs out of memory. Call first thing in main.
void fitAllocatorToLimits();

/// The longest side a HEIC file may have: libheif (1.15, as Debian 12 ships it) refuses to read
/// larger ones as a security limit, so such a file would open nowhere on this system.
inline constexpr int maxHeicSide = 16384;

}  // namespace kelvo
