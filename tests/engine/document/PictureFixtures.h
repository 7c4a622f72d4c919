#pragma once

// Small pictures made at test time.

#include <cstdint>
#include <string>

namespace kelvo::test {

/// A PNG of `width` by `height` pixels, all blue.
std::string bluePng(int width, int height);

/// A PNG whose header (with a right checksum) claims `side` by `side` pixels while its data
/// holds one: a decoder that trusts the header before reading allocates for the claim.
std::string claimedPng(std::uint32_t side);

}  // namespace kelvo::test
