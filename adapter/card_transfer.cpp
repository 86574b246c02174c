/*
 * Moves a whole card between a CardBytes image and an adapter, one frame at a time. ReadWholeCard
 * fills the image in frame order. ChangedFrames compares the card as read with the wanted image
 * and orders the frames that differ. WriteFrames writes that list, reading each frame back, and
 * reports what was written, where it stopped and what is left. FrameList shortens such a list for
 * messages.
 */
#include "adapter/card_transfer.h"

#include <QStringList>
#include <algorithm>
#include <cstring>

namespace zantle {
namespace {

constexpr int kDirectoryFrames = kBlockSize / kFrameSize;  // block 0

FrameBytes FrameOf(const CardBytes& card, int frame) {
  FrameBytes bytes{};
  std::copy_n(card.begin() + static_cast<std::ptrdiff_t>(frame) * kFrameSize, kFrameSize,
              bytes.begin());
  return bytes;
}

}  // namespace

ReadReport ReadWholeCard(CardAdapter& adapter, CardBytes& card, const TransferProgress& progress) {
  // Zeroing first is what leaves zeros after the last frame read when the loop stops early.
  card.fill(0);
  for (int frame = 0; frame < kCardFrames; ++frame) {
    FrameBytes bytes{};
    const AdapterFault fault = adapter.ReadFrame(frame, bytes);
    if (fault != AdapterFault::None) return {fault, frame};
    std::copy(bytes.begin(), bytes.end(),
              card.begin() + static_cast<std::ptrdiff_t>(frame) * kFrameSize);
    // A stop is reported with FailedFrame -1, since every frame so far was read.
    if (progress && !progress(frame + 1, kCardFrames)) return {AdapterFault::Cancelled, -1};
  }
  return {};
}

std::vector<int> ChangedFrames(const CardBytes& onCard, const CardBytes& wanted) {
  std::vector<int> frames;
  const auto differs = [&](int frame) {
    const std::size_t at = static_cast<std::size_t>(frame) * kFrameSize;
    return std::memcmp(onCard.data() + at, wanted.data() + at, kFrameSize) != 0;
  };
  for (int frame = kDirectoryFrames; frame < kCardFrames; ++frame) {
    if (differs(frame)) frames.push_back(frame);
  }
  for (int frame = 0; frame < kDirectoryFrames; ++frame) {
    if (differs(frame)) frames.push_back(frame);
  }
  return frames;
}

WriteReport WriteFrames(CardAdapter& adapter, const CardBytes& wanted,
                        const std::vector<int>& frames, const TransferProgress& progress,
                        int attempts) {
  WriteReport report;
  const int total = static_cast<int>(frames.size());
  for (int i = 0; i < total; ++i) {
    const int frame = frames[i];
    const FrameBytes bytes = FrameOf(wanted, frame);
    AdapterFault fault = AdapterFault::Mismatch;
    // Only a Mismatch is tried again; any fault from WriteFrame or ReadFrame ends the loop at
    // once. With attempts of 0 or less nothing is written and the frame is reported as Mismatch.
    for (int attempt = 0; attempt < attempts && fault == AdapterFault::Mismatch; ++attempt) {
      fault = adapter.WriteFrame(frame, bytes);
      FrameBytes back{};
      if (fault == AdapterFault::None) fault = adapter.ReadFrame(frame, back);
      if (fault == AdapterFault::None && back != bytes) fault = AdapterFault::Mismatch;
    }
    if (fault != AdapterFault::None) {
      report.Fault = fault;
      report.FailedFrame = frame;
      // frames.begin() + i + 1 skips the failed frame itself, which goes in FailedFrame rather
      // than Left.
      report.Left.assign(frames.begin() + i + 1, frames.end());
      return report;
    }
    report.Written.push_back(frame);
    if (progress && !progress(i + 1, total)) {
      report.Fault = AdapterFault::Cancelled;
      report.Left.assign(frames.begin() + i + 1, frames.end());
      return report;
    }
  }
  return report;
}

QString FrameList(const std::vector<int>& frames) {
  QStringList runs;
  std::size_t i = 0;
  while (i < frames.size()) {
    // Each run grows while the next number is one more: {64, 65, 66, 1023} gives "64-66, 1023". An
    // unsorted or repeated entry just starts a new run, so {5, 5} gives "5, 5".
    std::size_t j = i;
    while (j + 1 < frames.size() && frames[j + 1] == frames[j] + 1) ++j;
    runs << (j == i ? QString::number(frames[i])
                    : QStringLiteral("%1-%2").arg(frames[i]).arg(frames[j]));
    i = j + 1;
  }
  return runs.join(QStringLiteral(", "));
}

}  // namespace zantle
