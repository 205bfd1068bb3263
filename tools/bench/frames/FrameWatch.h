#pragma once

namespace frameWatch {

/// Begins the line that tells of a frame: the count from 1, when it was presented in nanoseconds of the
/// steady clock, and its brightness from 0 to 255.
inline constexpr const char* kLine = "Presented frame";

}  // namespace frameWatch
