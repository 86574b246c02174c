// The serial adapters end to end: the real serial line (Qt's serial port on a
// pseudo-terminal) against a simulated MemCARDuino that answers from a card image
// and misbehaves as boards do in the field.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <cstdio>

#include "adapter/card_transfer.h"
#include "adapter/serial_link.h"
#include "tests/support/fixtures.h"
#include "tests/support/serial_card_simulator.h"

namespace zantle {
namespace {

using testing::MakeMcCard;
using testing::SerialCardSimulator;
using testing::SimulatedFaults;

// Short waits: a pseudo-terminal answers at once.
constexpr SerialTimings kFast{300, 40, 120, 10, 3};

std::unique_ptr<CardAdapter> Open(const SerialCardSimulator& sim) {
  AdapterFault fault = AdapterFault::None;
  auto adapter = OpenSerialAdapter(sim.Device(), fault, kFast);
  EXPECT_EQ(fault, AdapterFault::None);
  return adapter;
}

// The card with new arrows in its paint save (block 3): exactly the 32 frames of
// the save's arrow bytes differ.
CardBytes WithNewArrows(const CardBytes& card) {
  CardBytes changed = card;
  for (int i = 0; i < kSlots * 512; ++i) {
    changed[ArrowOffset(3, 0) + i] = static_cast<std::uint8_t>(i * 7 + 1);
  }
  return changed;
}

std::vector<int> ArrowFrames(int block) {
  std::vector<int> frames;
  for (int f = 0; f < 32; ++f) frames.push_back(block * 64 + 4 + f);
  return frames;
}

struct FaultCase {
  const char* Name;
  SimulatedFaults Faults;
  QByteArray Answer;
  AdapterFault Identified;  // what Identify reports
};

class SerialFaultTest : public ::testing::TestWithParam<FaultCase> {};

// Each fault either heals within the retries (and the whole card reads equal) or
// ends in its own fault, never in a wrong card.
TEST_P(SerialFaultTest, IdentifiesAndReadsTheWholeCard) {
  const FaultCase& c = GetParam();
  const CardBytes card = MakeMcCard(3);
  SerialCardSimulator sim(card, c.Faults, c.Answer);
  auto adapter = Open(sim);
  ASSERT_TRUE(adapter);
  AdapterIdentity who;
  ASSERT_EQ(adapter->Identify(who), c.Identified);
  if (c.Identified != AdapterFault::None) return;
  EXPECT_EQ(who.Model, c.Answer == "PS1CLNK" ? "PS1CardLink" : "MemCARDuino");
  EXPECT_EQ(who.Firmware, 9);

  auto read = std::make_unique<CardBytes>();
  int reported = 0;
  const ReadReport report = ReadWholeCard(*adapter, *read, [&](int done, int total) {
    EXPECT_EQ(total, kCardFrames);
    reported = done;
    return true;
  });
  EXPECT_EQ(report.Fault, AdapterFault::None);
  EXPECT_EQ(reported, kCardFrames);
  EXPECT_TRUE(*read == card);
}

const FaultCase kFaultCases[] = {
    {"Clean", {}, "MCDINO", AdapterFault::None},
    {"PS1CardLink", {}, "PS1CLNK", AdapterFault::None},
    {"BadChecksumThenGood", {.BadChecksumReads = 2}, "MCDINO", AdapterFault::None},
    {"StallThenAnswer", {.StalledReplies = 2}, "MCDINO", AdapterFault::None},
    {"StrayBytesBeforeReplies",
     {.Stray = "ets Jun  8 2016 00:22:57\r\nrst:0x1\r\n", .StrayReplies = 3},
     "MCDINO",
     AdapterFault::None},
    {"NoCard", {.NoCard = true}, "MCDINO", AdapterFault::NoCard},
    {"UnknownDevice", {.UnknownDevice = true}, "MCDINO", AdapterFault::NotAnAdapter},
    {"OtherAnswer", {}, "OK\r\n", AdapterFault::NotAnAdapter},
    {"Silent", {.StalledReplies = 1000000}, "MCDINO", AdapterFault::NoAnswer},
};
INSTANTIATE_TEST_SUITE_P(Faults, SerialFaultTest, ::testing::ValuesIn(kFaultCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A checksum that stays wrong is a fault of that frame, not a card with wrong bytes.
TEST(SerialAdapterTest, ChecksumThatStaysWrongFailsTheFrame) {
  SerialCardSimulator sim(MakeMcCard(3), {.BadChecksumReads = 1000});
  auto adapter = Open(sim);
  FrameBytes frame{};
  frame.fill(0xAB);
  EXPECT_EQ(adapter->ReadFrame(70, frame), AdapterFault::BadReply);
  EXPECT_EQ(frame[0], 0xAB);  // untouched
}

struct WriteCase {
  const char* Name;
  SimulatedFaults Faults;
  int StoredWrites;  // writes the card took (a corrupted one is written again)
};

class SerialWriteTest : public ::testing::TestWithParam<WriteCase> {};

// Only the arrow frames are written, each read back; refused and corrupted
// writes are written again.
TEST_P(SerialWriteTest, WritesOnlyTheChangedFramesAndReadsThemBack) {
  const CardBytes card = MakeMcCard(3);
  const CardBytes wanted = WithNewArrows(card);
  SerialCardSimulator sim(card, GetParam().Faults);
  auto adapter = Open(sim);
  const std::vector<int> frames = ChangedFrames(card, wanted);
  ASSERT_EQ(frames, ArrowFrames(3));

  const WriteReport report = WriteFrames(*adapter, wanted, frames, {});
  EXPECT_EQ(report.Fault, AdapterFault::None);
  EXPECT_EQ(report.Written, frames);
  EXPECT_TRUE(sim.Card() == wanted);
  EXPECT_EQ(static_cast<int>(sim.WrittenFrames().size()), GetParam().StoredWrites);
  EXPECT_EQ(sim.FrameReads(), GetParam().StoredWrites);  // one read-back per stored write
}

const WriteCase kWriteCases[] = {
    {"Clean", {}, 32},
    {"RefusedOnce", {.RefusedWrites = 1}, 32},
    {"CorruptedOnce", {.CorruptWrites = 1}, 33},
};
INSTANTIATE_TEST_SUITE_P(Writes, SerialWriteTest, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A board that corrupts every write: the first frame fails its read-back and
// nothing after it is written.
TEST(SerialAdapterTest, WriteThatNeverReadsBackStops) {
  const CardBytes card = MakeMcCard(3);
  const CardBytes wanted = WithNewArrows(card);
  SerialCardSimulator sim(card, {.CorruptWrites = 1000});
  auto adapter = Open(sim);
  const std::vector<int> frames = ChangedFrames(card, wanted);
  const WriteReport report = WriteFrames(*adapter, wanted, frames, {});
  EXPECT_EQ(report.Fault, AdapterFault::Mismatch);
  EXPECT_TRUE(report.Written.empty());
  EXPECT_EQ(report.FailedFrame, frames.front());
  EXPECT_EQ(report.Left, std::vector<int>(frames.begin() + 1, frames.end()));
}

// The adapter goes silent after ten frames; a second run over the card as it is
// then writes exactly the rest.
TEST(SerialAdapterTest, InterruptedWriteIsFinishedByASecondRun) {
  const CardBytes card = MakeMcCard(3);
  const CardBytes wanted = WithNewArrows(card);
  const std::vector<int> arrows = ArrowFrames(3);
  CardBytes half;
  {
    SerialCardSimulator sim(card, {.WritesBeforeSilence = 10});
    auto adapter = Open(sim);
    const WriteReport report = WriteFrames(*adapter, wanted, ChangedFrames(card, wanted), {});
    EXPECT_EQ(report.Fault, AdapterFault::NoAnswer);
    EXPECT_EQ(report.Written, std::vector<int>(arrows.begin(), arrows.begin() + 9));
    EXPECT_EQ(report.FailedFrame, arrows[9]);
    EXPECT_EQ(report.Left.size(), 22U);
    half = sim.Card();
  }
  SerialCardSimulator sim(half);
  auto adapter = Open(sim);
  auto onCard = std::make_unique<CardBytes>();
  ASSERT_EQ(ReadWholeCard(*adapter, *onCard, {}).Fault, AdapterFault::None);
  const std::vector<int> rest = ChangedFrames(*onCard, wanted);
  EXPECT_EQ(rest, std::vector<int>(arrows.begin() + 10, arrows.end()));
  EXPECT_EQ(WriteFrames(*adapter, wanted, rest, {}).Fault, AdapterFault::None);
  EXPECT_TRUE(sim.Card() == wanted);
}

// Stopping between frames: what was written is named, the rest is left.
TEST(SerialAdapterTest, StopBetweenFramesNamesWhatWasWritten) {
  const CardBytes card = MakeMcCard(3);
  const CardBytes wanted = WithNewArrows(card);
  SerialCardSimulator sim(card);
  auto adapter = Open(sim);
  const WriteReport report = WriteFrames(*adapter, wanted, ChangedFrames(card, wanted),
                                         [](int done, int) { return done < 5; });
  EXPECT_EQ(report.Fault, AdapterFault::Cancelled);
  EXPECT_EQ(report.Written.size(), 5U);
  EXPECT_EQ(report.FailedFrame, -1);
  EXPECT_EQ(report.Left.size(), 27U);
  EXPECT_EQ(sim.WrittenFrames(), report.Written);
}

TEST(SerialAdapterTest, OpenFaults) {
  AdapterFault fault = AdapterFault::None;
  EXPECT_FALSE(OpenSerialAdapter("/dev/ttyNoSuchAdapter", fault));
  EXPECT_EQ(fault, AdapterFault::NotFound);
  EXPECT_FALSE(OpenSerialAdapter("/dev/null", fault));  // not a terminal
  EXPECT_EQ(fault, AdapterFault::OpenFailed);
}

TEST(CardTransferTest, DirectoryFramesAreWrittenLastAndListedAsRuns) {
  const CardBytes card = MakeMcCard(3);
  CardBytes wanted = card;
  wanted[5] ^= 1;         // frame 0
  wanted[64 * 128] ^= 1;  // frame 64
  wanted[65 * 128 + 9] ^= 1;
  wanted[kCardSize - 1] ^= 1;
  const std::vector<int> frames = ChangedFrames(card, wanted);
  EXPECT_EQ(frames, (std::vector<int>{64, 65, 1023, 0}));
  EXPECT_EQ(FrameList({64, 65, 66, 70, 1023, 0}), "64-66, 70, 1023, 0");
}

}  // namespace
}  // namespace zantle

namespace zantle {
namespace {

// On a line paced at 115200 baud the transfer takes hardly longer than its bytes
// on the wire (10 bits a byte): reading frames (3 bytes out, 130 back) and
// writing the 32 arrow frames with their read-back (133 + 133 bytes a frame).
TEST(SerialSpeedTest, TransfersKeepUpWithTheWire) {
  constexpr int kBaud = 115200;
  const auto wireMs = [](int bytes) { return bytes * 10.0 * 1000.0 / kBaud; };
  const CardBytes card = MakeMcCard(3);
  SerialCardSimulator sim(card, {.WireBaud = kBaud});
  auto adapter = Open(sim);

  QElapsedTimer clock;
  clock.start();
  constexpr int kFrames = 128;
  for (int frame = 0; frame < kFrames; ++frame) {
    FrameBytes bytes{};
    ASSERT_EQ(adapter->ReadFrame(frame, bytes), AdapterFault::None);
  }
  const double readMs = static_cast<double>(clock.elapsed());
  const double readWire = wireMs(kFrames * (3 + 130));

  const CardBytes wanted = WithNewArrows(card);
  clock.restart();
  ASSERT_EQ(WriteFrames(*adapter, wanted, ChangedFrames(card, wanted), {}).Fault,
            AdapterFault::None);
  const double writeMs = static_cast<double>(clock.elapsed());
  const double writeWire = wireMs(32 * (132 + 1 + 3 + 130));

  std::printf(
      "read %d frames: %.0f ms (wire %.0f ms); write 32 frames + read-back: %.0f ms "
      "(wire %.0f ms)\n",
      kFrames, readMs, readWire, writeMs, writeWire);
  // Generous against a busy machine; a wait of its own per frame (such as the 50 ms
  // the PS3 adaptor gets after a write) would break it.
  EXPECT_LT(readMs, readWire * 3);
  EXPECT_LT(writeMs, writeWire * 3);
}

}  // namespace
}  // namespace zantle
