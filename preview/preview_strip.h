// The preview strip: 18 bands of 256 x 32 pixels rendered once per opening from
// Arrows. Band 0 is frame 50, band 1 frame 51, band 2 + i frame 3i. Arrow a covers
// columns 32a..32a+31 of every band.
#pragma once

#include <array>

#include "core/state.h"

namespace zantle {

inline constexpr int kStripWidth = 256;
inline constexpr int kBandHeight = 32;
inline constexpr int kBandCount = 18;
inline constexpr int kStripHeight = kBandHeight * kBandCount;  // 576

// Frame passed to PreviewColour for band b.
int BandFrame(int band);
// The colour of every byte value of a code at preview `frame`, as #RRGGBB: equal to
// PreviewColour code by code.
std::array<Rgb, 256> FrameColours(const AppState& state, int frame);
// The strip of `count` pictures side by side, picture i at columns 32i..32i+31 of
// every band: writes every pixel (x + 32 count y) as #RRGGBB into `strip`, which
// holds 32 count * 576.
void BuildPictureStrip(const AppState& state, const Picture* pictures, int count, Rgb* strip);
// Band `band` alone of that strip, written at `strip` + 32 count * 32 band.
void BuildPictureBand(const AppState& state, const Picture* pictures, int count, int band,
                      Rgb* strip);
// The strip of the eight slots of Arrows; `strip` holds 256 * 576.
void BuildPreviewStrip(const AppState& state, Rgb* strip);
// Bands shown by the preview box for counter n (0-15): top row, lower row.
int TopBand(int counter);    // 1 when n % 4 == 0, else 0
int LowerBand(int counter);  // 2 + n
// One timer tick: the counter goes up by one, 15 is followed by 0.
void AdvancePreviewCounter(AppState& state);

}  // namespace zantle
