#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "SmallDisk.h"

namespace kelvo::test {

/// Converts the file `source` on the disk with each option, with each amount of bytes left
/// free: every run must fail with "There is no room left on the disk for " + source and
/// leave the disk holding the source alone, unchanged.
void expectNoRoom(SmallDisk& disk, const std::string& source,
                  const std::vector<std::string>& optionIds, const std::vector<std::size_t>& free);

}  // namespace kelvo::test
