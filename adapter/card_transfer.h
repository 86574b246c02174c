// Whole-card work over any adapter: reading every frame, finding the frames that
// differ from a card file, and writing them with each one read back. Progress is
// reported after every frame; the caller may stop between frames.
#pragma once

#include <functional>
#include <vector>

#include "adapter/card_adapter.h"
#include "core/card_image.h"

namespace zantle {

// Told `done` of `total` frames after each one; answers false to stop.
using TransferProgress = std::function<bool(int done, int total)>;

struct ReadReport {
  AdapterFault Fault = AdapterFault::None;
  int FailedFrame = -1;  // the frame that could not be read
};

// Reads frames 0-1023 into `card`. On a fault or a stop `card` holds the frames
// read so far and zeros after them; the caller discards it.
ReadReport ReadWholeCard(CardAdapter& adapter, CardBytes& card, const TransferProgress& progress);

// The frames in which `wanted` differs from `onCard`, in the order they are
// written: the saves' blocks (frames 64-1023) first and the directory (block 0)
// last, so that a write cut short never leaves the directory naming blocks that
// are not yet there.
std::vector<int> ChangedFrames(const CardBytes& onCard, const CardBytes& wanted);

struct WriteReport {
  AdapterFault Fault = AdapterFault::None;
  std::vector<int> Written;  // written and read back equal, in order
  int FailedFrame = -1;      // the frame whose write failed: it may hold old or new bytes
  std::vector<int> Left;     // not written (after FailedFrame)
};

// Writes `frames` of `wanted` and reads each one back; a frame that reads back
// differently is written again (up to `attempts` writes in all) before the write
// stops with Mismatch. Stops at the first fault or when `progress` says so.
WriteReport WriteFrames(CardAdapter& adapter, const CardBytes& wanted,
                        const std::vector<int>& frames, const TransferProgress& progress,
                        int attempts = 3);

// "64-95, 1023": frame numbers with runs joined, for messages.
QString FrameList(const std::vector<int>& frames);

}  // namespace zantle
