// A serial card adapter on a pseudo-terminal: answers the MemCARDuino commands
// (identify, version, read frame, write frame) from a card image held in memory,
// on its own thread, and injects the faults that boards show in the field. The
// program under test opens Device() as it would open /dev/ttyUSB0.
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "core/card_image.h"

namespace zantle::testing {

struct SimulatedFaults {
  int BadChecksumReads = 0;  // the next N frame reads carry a wrong checksum
  int StalledReplies = 0;    // the next N commands get no answer at all
  QByteArray Stray = {};     // sent before each of the next StrayReplies answers
  int StrayReplies = 0;
  bool NoCard = false;           // frame reads and writes answer status 0xFF
  bool UnknownDevice = false;    // every command answers 0xE0
  int RefusedWrites = 0;         // the next N writes answer 0x4E and store nothing
  int CorruptWrites = 0;         // the next N writes store a changed byte, answer 0x47
  int WritesBeforeSilence = -1;  // after this many stored writes, nothing more is answered
  // Each answer is held back as long as the command's and the answer's bytes take
  // on a line of this speed, 10 bits a byte (0: at once).
  int WireBaud = 0;
};

class SerialCardSimulator {
 public:
  explicit SerialCardSimulator(const CardBytes& card, SimulatedFaults faults = {},
                               QByteArray answer = "MCDINO");
  SerialCardSimulator(const SerialCardSimulator&) = delete;
  SerialCardSimulator& operator=(const SerialCardSimulator&) = delete;
  SerialCardSimulator(SerialCardSimulator&&) = delete;
  SerialCardSimulator& operator=(SerialCardSimulator&&) = delete;
  ~SerialCardSimulator();

  QString Device() const { return device_; }  // the pseudo-terminal's terminal side
  CardBytes Card() const;
  // Another console or program saving on the card meanwhile.
  void ReplaceCard(const CardBytes& card);
  std::vector<int> WrittenFrames() const;  // every stored write, in order
  int FrameReads() const;

 private:
  void Serve();
  void Answer(QByteArray reply, qsizetype commandSize);
  // Consumes one command from in_ when it is complete; false when it is not yet.
  bool TakeCommand();

  int master_ = -1;
  int terminal_ = -1;  // kept open so that the line stays up between openers
  QString device_;
  QByteArray answer_;
  QByteArray in_;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;  // guards card_, written_, reads_, faults_
  CardBytes card_{};
  SimulatedFaults faults_;
  std::vector<int> written_;
  int reads_ = 0;
  std::thread thread_;
};

}  // namespace zantle::testing
