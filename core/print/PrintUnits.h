#pragma once
// The one conversion between a font's size in points and lengths on the page.
//
// Layout counts text in half-width characters (Shift-JIS bytes): one is
// points / 5.67 mm wide, a full-width character and a line two of them (one
// em). The surfaces' fonts are sized so that their fixed-pitch faces measure
// exactly that (SurfaceFont), so every design that sizes a font from its room
// or its room from a font goes through these.
//
// The ratio makes a point 0.0125 % shorter than 1/72 inch. The recording
// surface's line height and the stacked lines of a day still step by the
// typographic point (kMmPerTypePoint); their pitches are recorded drawings,
// kept as they are until a design's mend renews them.

// Points of a font whose half-width character is one millimetre wide.
constexpr double kPointsPerHalfWidthMm = 5.67;
// Millimetres of one em (a full-width character, a line) per point.
constexpr double kEmMmPerPoint = 2 / kPointsPerHalfWidthMm;
// 1/72 inch.
constexpr double kMmPerTypePoint = 25.4 / 72.0;

// The width of one half-width character at a size.
constexpr double HalfWidthMm(double points) { return points / kPointsPerHalfWidthMm; }
// The size at which one half-width character is mm wide.
constexpr double PointsForHalfWidth(double mm) { return mm * kPointsPerHalfWidthMm; }
