#pragma once

#include <vips/vips8>

namespace kelvo::test {

/// The mean structural similarity (SSIM) of the luma of two images of the same size, 1 for the
/// same picture: a Gaussian window of sigma 1.5 and the constants of Wang et al. (2004). Alpha
/// is dropped; grey images count as their own luma.
double lumaSsim(const vips::VImage& a, const vips::VImage& b);

}  // namespace kelvo::test
