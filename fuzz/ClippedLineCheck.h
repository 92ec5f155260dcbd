#pragma once

#include "PlaneGeometry.h"

#include <optional>

// The coordinates a classic metafile can hold.
inline constexpr PlaneBox ShortRange{-32768, -32768, 32767, 32767};

// Checks what a metafile drew for a recorded line: the line whenever it passes through the
// 16-bit range; its ends that lie in the range kept exactly; its ends beyond it cut to
// points on the range's edge that lie on the line, never wrapped round.
void checkClippedLine(const PlaneSegment& recorded, const std::optional<PlaneSegment>& drawn);
