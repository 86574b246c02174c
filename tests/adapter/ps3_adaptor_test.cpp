// The PS3 memory card adaptor's packets, through an in-process adaptor that takes
// the OUT transfer apart by the published byte layout and answers as the card
// does; nothing of the program's own packet code is used to check it.
#include "adapter/ps3_adaptor.h"

#include <gtest/gtest.h>

#include "adapter/card_transfer.h"
#include "tests/support/fixtures.h"

namespace zantle {
namespace {

using testing::MakeMcCard;

// Faults the fake plays out. CardType is the byte after 0x55 in the answer to the AA 40 packet,
// and each counter runs down by one per faulty reply.
struct FakeFaults {
  std::uint8_t CardType = 0x01;
  int BadChecksumReads = 0;   // the next N read replies carry a wrong checksum
  int BadChecksumWrites = 0;  // the next N writes end in 0x4E and store nothing
  bool Refuse = false;        // every card-bytes packet is answered 55 AF
};

// The adaptor and its card. Every packet is checked against the layout; one
// that breaks it fails the test and gets no answer.
class FakeAdaptor final : public BulkPipe {
 public:
  // The card belongs to the caller and is not owned here; writes land in it, so a test can compare
  // it with the wanted bytes afterwards.
  FakeAdaptor(CardBytes* card, FakeFaults faults) : card_(card), faults_(faults) {}

  AdapterFault Exchange(const QByteArray& packet, QByteArray& reply, int replyMax) override {
    EXPECT_GE(replyMax, 144);
    const auto at = [&](int i) { return static_cast<std::uint8_t>(packet[i]); };
    // The two-byte AA 40 packet is answered before any layout check, with 55 and the card type;
    // the Identify cases show that 0x01 and 0x02 pass while 0x00 gives NoCard.
    if (packet == QByteArray("\xAA\x40", 2)) {
      reply = QByteArray("\x55", 1) + static_cast<char>(faults_.CardType);
      return AdapterFault::None;
    }
    // Header rule: AA 42, then a little-endian length counting every byte after the first four,
    // then 0x81, the command and two zero bytes; a 144-byte read packet carries 140, which is 0x8C
    // 0x00.
    if (packet.size() < 10 || at(0) != 0xAA || at(1) != 0x42 ||
        at(2) + 256 * at(3) != packet.size() - 4 || at(4) != 0x81 || at(6) != 0 || at(7) != 0) {
      ADD_FAILURE() << "malformed packet of " << packet.size() << " bytes";
      return AdapterFault::NoAnswer;
    }
    if (faults_.Refuse) {
      reply = QByteArray("\x55\xAF", 2);
      return AdapterFault::None;
    }
    // The frame number is big-endian in bytes 8-9 and each frame is 128 bytes: frame 0x3A7 starts
    // at byte 935 * 128 = 119680 of the card.
    const int frame = at(8) * 256 + at(9);
    std::uint8_t* data = card_->data() + static_cast<std::size_t>(frame) * 128;
    // Reply: 55 5A, the length again, then one card byte per card byte sent.
    reply = QByteArray(packet.size(), '\0');
    reply[0] = '\x55';
    reply[1] = '\x5A';
    reply[2] = packet[2];
    reply[3] = packet[3];
    // Read: the checksum is the XOR of both frame bytes and all 128 data bytes. It sits after the
    // data at 142, and 0x47 closes the reply.
    if (at(5) == 0x52) {
      EXPECT_EQ(packet.size(), 144);
      for (int i = 10; i < 144; ++i) EXPECT_EQ(at(i), 0) << "read packet byte " << i;
      ++reads;
      reply[10] = '\x5C';
      reply[11] = '\x5D';
      reply[12] = packet[8];
      reply[13] = packet[9];
      std::uint8_t sum = at(8) ^ at(9);
      for (int i = 0; i < 128; ++i) {
        reply[14 + i] = static_cast<char>(data[i]);
        sum ^= data[i];
      }
      // Inverting every bit of the sum guarantees a mismatch, so the adaptor has to read the frame
      // again.
      if (faults_.BadChecksumReads > 0) {
        --faults_.BadChecksumReads;
        sum ^= 0xFF;
      }
      reply[142] = static_cast<char>(sum);
      reply[143] = '\x47';
    } else if (at(5) == 0x57) {
      EXPECT_EQ(packet.size(), 142);
      std::uint8_t sum = 0;
      for (int i = 8; i <= 137; ++i) sum ^= at(i);
      EXPECT_EQ(at(138), sum) << "write checksum";
      EXPECT_EQ(at(139) | at(140) | at(141), 0);
      std::uint8_t end = 0x47;
      // A 0x4E end stores nothing and records no frame, so written lists only the frames the card
      // took.
      if (faults_.BadChecksumWrites > 0) {
        --faults_.BadChecksumWrites;
        end = 0x4E;
      } else {
        std::copy_n(packet.constData() + 10, 128, data);
        written.push_back(frame);
      }
      reply[139] = '\x5C';
      reply[140] = '\x5D';
      reply[141] = static_cast<char>(end);
    } else {
      ADD_FAILURE() << "unknown card command " << int(at(5));
      return AdapterFault::NoAnswer;
    }
    return AdapterFault::None;
  }

  // Tests read these through the pointer from Adaptor: the frames stored, in order, and the read
  // commands answered.
  std::vector<int> written;
  int reads = 0;

 private:
  CardBytes* card_;
  FakeFaults faults_;
};

// Keeps a raw pointer to the fake before its ownership moves into the Ps3Adaptor, so the test can
// still read its counters.
std::unique_ptr<Ps3Adaptor> Adaptor(CardBytes* card, FakeFaults faults, FakeAdaptor** fake) {
  auto pipe = std::make_unique<FakeAdaptor>(card, faults);
  *fake = pipe.get();
  return std::make_unique<Ps3Adaptor>(std::move(pipe), Ps3Timings{3, 0});
}

TEST(Ps3AdaptorTest, PacketsFollowTheLayout) {
  const QByteArray read = Ps3ReadPacket(0x3A7);
  ASSERT_EQ(read.size(), 144);
  EXPECT_EQ(read.left(10), QByteArray("\xAA\x42\x8C\x00\x81\x52\x00\x00\x03\xA7", 10));
  EXPECT_EQ(read.mid(10), QByteArray(134, '\0'));

  FrameBytes data{};
  for (int i = 0; i < 128; ++i) data[i] = static_cast<std::uint8_t>(i);
  const QByteArray write = Ps3WritePacket(0x3A7, data);
  ASSERT_EQ(write.size(), 142);
  EXPECT_EQ(write.left(10), QByteArray("\xAA\x42\x8A\x00\x81\x57\x00\x00\x03\xA7", 10));
  EXPECT_EQ(write.mid(10, 128), QByteArray(reinterpret_cast<const char*>(data.data()), 128));
  // 0..127 XOR to 0; with the frame's 0x03 ^ 0xA7.
  EXPECT_EQ(static_cast<std::uint8_t>(write[138]), 0x03 ^ 0xA7);
  EXPECT_EQ(write.right(3), QByteArray(3, '\0'));
}

// One bad read checksum is met during ReadWholeCard and one refused write during WriteFrames. The
// card still ends equal to wanted, and 32 reads answer the 32 changed frames.
TEST(Ps3AdaptorTest, WholeCardRoundTripWritesOnlyChangedFrames) {
  auto card = std::make_unique<CardBytes>(MakeMcCard(5));
  FakeAdaptor* fake = nullptr;
  auto adaptor = Adaptor(card.get(), {.BadChecksumReads = 1, .BadChecksumWrites = 1}, &fake);
  AdapterIdentity who;
  ASSERT_EQ(adaptor->Identify(who), AdapterFault::None);
  EXPECT_EQ(who.Device, "usb");

  auto read = std::make_unique<CardBytes>();
  ASSERT_EQ(ReadWholeCard(*adaptor, *read, {}).Fault, AdapterFault::None);
  EXPECT_TRUE(*read == *card);

  auto wanted = std::make_unique<CardBytes>(*read);
  // 4096 bytes are 32 frames of 128. Their first frame is 5 * 64 + 4 = 324, so the arrow bytes
  // begin four frames into block 5's 64 frames.
  for (int i = 0; i < 4096; ++i) (*wanted)[ArrowOffset(5, 0) + i] ^= 0x33;
  const std::vector<int> frames = ChangedFrames(*read, *wanted);
  ASSERT_EQ(frames.size(), 32U);
  EXPECT_EQ(frames.front(), 5 * 64 + 4);
  fake->reads = 0;
  const WriteReport report = WriteFrames(*adaptor, *wanted, frames, {});
  EXPECT_EQ(report.Fault, AdapterFault::None);
  EXPECT_EQ(fake->written, frames);
  EXPECT_EQ(fake->reads, 32);
  EXPECT_TRUE(*card == *wanted);
}

struct IdentifyCase {
  const char* Name;
  FakeFaults Faults;
  AdapterFault Expected;
};

class Ps3IdentifyTest : public ::testing::TestWithParam<IdentifyCase> {};

TEST_P(Ps3IdentifyTest, CardTypeAndRefusals) {
  auto card = std::make_unique<CardBytes>(MakeMcCard(1));
  FakeAdaptor* fake = nullptr;
  auto adaptor = Adaptor(card.get(), GetParam().Faults, &fake);
  AdapterIdentity who;
  EXPECT_EQ(adaptor->Identify(who), GetParam().Expected);
}

// A checksum that stays wrong and a refusal both end as NoCard rather than as a separate fault.
const IdentifyCase kIdentifyCases[] = {
    {"Ps1Card", {}, AdapterFault::None},
    {"Ps1CardCalledPs2", {.CardType = 0x02}, AdapterFault::None},
    {"NoCard", {.CardType = 0x00}, AdapterFault::NoCard},
    {"Refused", {.Refuse = true}, AdapterFault::NoCard},
    {"ChecksumStaysWrong", {.BadChecksumReads = 100}, AdapterFault::NoCard},
};
INSTANTIATE_TEST_SUITE_P(Cases, Ps3IdentifyTest, ::testing::ValuesIn(kIdentifyCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Ps3AdaptorTest, RepliesThatBreakTheLayoutAreNotTakenAsData) {
  FrameBytes out{};
  out.fill(0xCD);
  QByteArray reply(144, '\0');
  reply[0] = '\x55';
  reply[1] = '\x5A';
  reply[10] = '\x5C';
  reply[11] = '\x5D';
  reply[12] = '\x00';
  reply[13] = '\x07';  // frame 7, not 6
  // 0x07 is the checksum of frame bytes 0x00 0x07 with 128 zero data bytes, so the first two calls
  // differ only in the frame they expect.
  reply[142] = '\x07';
  reply[143] = '\x47';
  EXPECT_EQ(Ps3ReadReply(reply, 6, out), AdapterFault::BadReply);
  EXPECT_EQ(Ps3ReadReply(reply, 7, out), AdapterFault::None);
  EXPECT_EQ(Ps3ReadReply(reply.left(100), 7, out), AdapterFault::BadReply);
  QByteArray written(142, '\0');
  written[0] = '\x55';
  written[1] = '\x5A';
  // The last byte of a write reply decides the result: 0x47 is accepted, 0x4E refused, and
  // anything else is taken as no card.
  for (const auto& [end, fault] :
       {std::pair{'\x47', AdapterFault::None}, std::pair{'\x4E', AdapterFault::Refused},
        std::pair{'\xFF', AdapterFault::NoCard}}) {
    written[141] = end;
    EXPECT_EQ(Ps3WriteReply(written), fault);
  }
}

}  // namespace
}  // namespace zantle
