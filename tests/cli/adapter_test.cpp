// zantle-cli adapter read and adapter write, run as a user runs them, against a
// simulated MemCARDuino on a pseudo-terminal.
#include "core/card_container.h"
#include "core/card_file.h"
#include "tests/cli/cli_harness.h"
#include "tests/support/serial_card_simulator.h"

namespace zantle::testing {
namespace {

// A card whose paint save (block 2) has other arrows than `card`: the 32 frames
// 132-163 differ.
CardBytes WithOtherArrows(const CardBytes& card) {
  // A copy that differs from `card` only inside the paint save's arrows.
  CardBytes changed = card;
  // XOR with a non-zero byte changes every byte, so all 32 frames differ and none can be skipped
  // as unchanged.
  for (int i = 0; i < kSlots * 512; ++i) changed[ArrowOffset(2, 0) + i] ^= 0x5A;
  return changed;
}

TEST(CliAdapterTest, ReadWritesTheCardInTheContainerOfOut) {
  const CardBytes card = MakeMcCard(2);
  SerialCardSimulator sim(card);
  Workspace space;
  // Only the extension of OUT tells the command which container to write.
  for (const ContainerKind kind : {ContainerKind::Raw, ContainerKind::DexDrive}) {
    const QString out = space.Path(kind == ContainerKind::Raw ? "card.mcd" : "card.gme");
    const CliRun run = RunCli({"adapter", "read", sim.Device(), out});
    ASSERT_TRUE(Exited(run, 0));
    EXPECT_TRUE(run.Out.contains("read 1024 frames"));
    EXPECT_TRUE(run.Err.contains("MemCARDuino"));
    CardContainer container;
    auto read = std::make_unique<CardBytes>();
    // The file is read back through the container reader, so both the container kind and the card
    // inside are checked.
    ASSERT_TRUE(ReadContainerFile(out, container, *read).Ok);
    EXPECT_EQ(container.Kind, kind);
    EXPECT_TRUE(*read == card);
  }
}

TEST(CliAdapterTest, WriteSendsOnlyTheChangedFramesAndAgainNothing) {
  const CardBytes card = MakeMcCard(2);
  SerialCardSimulator sim(card);
  Workspace space;
  const QString edited = space.WriteCard("edited.mcd", WithOtherArrows(card));

  const CliRun dry = RunCli({"adapter", "write", "--dry-run", sim.Device(), edited});
  ASSERT_TRUE(Exited(dry, 0));
  // A dry run lists the frames it would write but sends none of them.
  EXPECT_TRUE(dry.Out.contains("frames to write (32): 132-163")) << dry.Out.toStdString();
  EXPECT_TRUE(sim.WrittenFrames().empty());

  const CliRun write = RunCli({"adapter", "write", sim.Device(), edited});
  ASSERT_TRUE(Exited(write, 0));
  EXPECT_TRUE(write.Out.contains("wrote 32 frames, each read back and verified: 132-163"));
  EXPECT_TRUE(sim.Card() == WithOtherArrows(card));
  EXPECT_EQ(sim.WrittenFrames().size(), 32U);
  // Both the dry run and the real write identify the card and read all 1024 frames; the real write
  // then reads back each of its 32 frames.
  EXPECT_EQ(sim.FrameReads(), 2 * (1 + 1024) + 32);  // identify and whole card twice, read-backs

  // A third run finds the card already equal to the file, so the count of written frames stays at
  // 32.
  const CliRun again = RunCli({"adapter", "write", sim.Device(), edited});
  ASSERT_TRUE(Exited(again, 0));
  EXPECT_TRUE(again.Out.contains("nothing written"));
  EXPECT_EQ(sim.WrittenFrames().size(), 32U);
}

// The adapter falls silent after ten frames: exit 1 with what is on the card;
// the same command once more finishes the card.
TEST(CliAdapterTest, InterruptedWriteSaysWhatIsOnTheCardAndASecondRunFinishes) {
  const CardBytes card = MakeMcCard(2);
  Workspace space;
  const QString edited = space.WriteCard("edited.mcd", WithOtherArrows(card));
  CardBytes half;
  {
    // Ten writes go through: frames 132-140 are verified, and the tenth write, frame 141, gets no
    // read-back.
    SerialCardSimulator sim(card, {.WritesBeforeSilence = 10});
    const CliRun run = RunCli({"adapter", "write", sim.Device(), edited});
    ASSERT_TRUE(Exited(run, 1));
    EXPECT_TRUE(run.Err.contains("written and verified: 132-140\n")) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains("may be partly written: 141\n"));
    EXPECT_TRUE(run.Err.contains("not written: 142-163\n"));
    // The card is copied before the simulator goes out of scope, so the second run starts from
    // what the first one left.
    half = sim.Card();
  }
  SerialCardSimulator sim(half);
  const CliRun run = RunCli({"adapter", "write", sim.Device(), edited});
  ASSERT_TRUE(Exited(run, 0));
  // 142-163 is 22 frames; frame 141 already holds its new bytes, so it is not written again.
  EXPECT_TRUE(run.Out.contains("wrote 22 frames")) << run.Out.toStdString();
  EXPECT_TRUE(sim.Card() == WithOtherArrows(card));
}

TEST(CliAdapterTest, DevicesThatAreNoAdapterFailWithTheirReason) {
  SerialCardSimulator notAdapter(MakeMcCard(2), {.UnknownDevice = true});
  SerialCardSimulator noCard(MakeMcCard(2), {.NoCard = true});
  Workspace space;
  const struct {
    QString Device;
    const char* Reason;
  } cases[] = {
      {notAdapter.Device(), "not a memory card adapter"},
      {noCard.Device(), "no memory card in the adapter"},
      {space.Path("ttyNone"), "no such device"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli({"adapter", "read", c.Device, space.Path("out.mcd")});
    EXPECT_TRUE(Exited(run, 1));
    EXPECT_TRUE(run.Err.contains(c.Reason)) << run.Err.toStdString();
    // A failed read leaves no output file behind.
    EXPECT_FALSE(QFile::exists(space.Path("out.mcd")));
  }
}

}  // namespace
}  // namespace zantle::testing
