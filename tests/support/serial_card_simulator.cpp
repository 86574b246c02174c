/*
 * Serves a card image over a pseudo-terminal: the constructor opens the pair and starts Serve on
 * its own thread, Serve collects bytes from the master side into in_, TakeCommand cuts out each
 * whole command and builds its reply, and Answer delays and writes it. mutex_ shares the card, the
 * write log, the read count and the fault counters with the test's thread, while only the serving
 * thread touches in_. The destructor stops and joins the thread before closing the descriptors.
 */
#include "tests/support/serial_card_simulator.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>

namespace zantle::testing {
namespace {

constexpr std::uint8_t kGood = 0x47;

// XOR of the frame number's high and low bytes and every data byte; for frame 0x0102 the sum
// starts at 0x01 ^ 0x02 = 0x03.
std::uint8_t Checksum(int frame, const std::uint8_t* data) {
  auto sum = static_cast<std::uint8_t>((frame >> 8) ^ (frame & 0xFF));
  for (int i = 0; i < kFrameSize; ++i) sum ^= data[i];
  return sum;
}

}  // namespace

SerialCardSimulator::SerialCardSimulator(const CardBytes& card, SimulatedFaults faults,
                                         QByteArray answer)
    : answer_(std::move(answer)), card_(card), faults_(std::move(faults)) {
  termios raw{};
  cfmakeraw(&raw);
  char name[256] = {};
  // On failure device_ stays empty and no thread starts; the destructor's checks cope with both.
  if (openpty(&master_, &terminal_, name, &raw, nullptr) != 0) return;
  device_ = QString::fromLocal8Bit(name);
  thread_ = std::thread([this] { Serve(); });
}

SerialCardSimulator::~SerialCardSimulator() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (terminal_ >= 0) close(terminal_);
  if (master_ >= 0) close(master_);
}

CardBytes SerialCardSimulator::Card() const {
  const std::lock_guard lock(mutex_);
  return card_;
}

void SerialCardSimulator::ReplaceCard(const CardBytes& card) {
  const std::lock_guard lock(mutex_);
  card_ = card;
}

std::vector<int> SerialCardSimulator::WrittenFrames() const {
  const std::lock_guard lock(mutex_);
  return written_;
}

int SerialCardSimulator::FrameReads() const {
  const std::lock_guard lock(mutex_);
  return reads_;
}

void SerialCardSimulator::Serve() {
  while (!stop_) {
    pollfd p{master_, POLLIN, 0};
    // The 10 ms timeout lets the loop see stop_ soon after the destructor sets it.
    if (poll(&p, 1, 10) <= 0) continue;
    char buffer[512];
    const ssize_t got = read(master_, buffer, sizeof buffer);
    if (got <= 0) continue;  // no opener on the terminal side just now
    in_.append(buffer, got);
    while (TakeCommand()) {
    }
  }
}

void SerialCardSimulator::Answer(QByteArray reply, qsizetype commandSize) {
  {
    const std::lock_guard lock(mutex_);
    if (faults_.StrayReplies > 0) {
      --faults_.StrayReplies;
      reply.prepend(faults_.Stray);
    }
    if (faults_.WireBaud > 0) {
      const auto bytes = static_cast<long long>(commandSize + reply.size());
      // The sleep runs while mutex_ is held, so Card() and the other accessors wait it out; a
      // 1-byte command and a 6-byte reply at 9600 baud sleep 70000000 / 9600 = 7291 µs, with any
      // stray bytes counted.
      std::this_thread::sleep_for(
          std::chrono::microseconds(bytes * 10 * 1000000 / faults_.WireBaud));
    }
  }
  qsizetype sent = 0;
  while (sent < reply.size()) {
    const ssize_t n = write(master_, reply.constData() + sent, reply.size() - sent);
    if (n <= 0) return;
    sent += n;
  }
}

bool SerialCardSimulator::TakeCommand() {
  if (in_.isEmpty()) return false;
  const auto command = static_cast<std::uint8_t>(in_[0]);
  // A read is the command byte plus a two-byte big-endian frame number, and a write adds a frame
  // of data and its checksum byte; any other command is one byte long.
  const int needed = command == 0xA2 ? 3 : command == 0xA3 ? 3 + kFrameSize + 1 : 1;
  if (in_.size() < needed) return false;
  const QByteArray bytes = in_.left(needed);
  in_.remove(0, needed);
  const auto* b = reinterpret_cast<const std::uint8_t*>(bytes.constData());
  const int frame = needed > 1 ? (b[1] << 8 | b[2]) : 0;

  QByteArray reply;
  {
    const std::lock_guard lock(mutex_);
    // Silence is checked first, so a silenced command uses up no stall; a silenced or stalled
    // command is still consumed, just left unanswered.
    if (faults_.WritesBeforeSilence == 0) return true;
    if (faults_.StalledReplies > 0) {
      --faults_.StalledReplies;
      return true;
    }
    if (faults_.UnknownDevice) {
      reply = QByteArray(1, '\xE0');
    } else if (command == 0xA0) {
      reply = answer_;
    } else if (command == 0xA1) {
      reply = QByteArray(1, '\x09');
    } else if (command == 0xA2) {
      ++reads_;
      // A frame past the card still answers frame 0's bytes, with the requested number in the
      // checksum and status 0xFF.
      const bool exists = frame < kCardSize / kFrameSize;
      const std::uint8_t* data =
          card_.data() + static_cast<std::size_t>(exists ? frame : 0) * kFrameSize;
      reply = QByteArray(reinterpret_cast<const char*>(data), kFrameSize);
      std::uint8_t sum = Checksum(frame, data);
      if (faults_.BadChecksumReads > 0) {
        --faults_.BadChecksumReads;
        sum ^= 0x5A;
      }
      reply.append(static_cast<char>(sum));
      reply.append(static_cast<char>(faults_.NoCard || !exists ? 0xFF : kGood));
    } else if (command == 0xA3) {
      std::uint8_t status = kGood;
      if (faults_.NoCard || frame >= kCardSize / kFrameSize) {
        status = 0xFF;
      } else if (faults_.RefusedWrites > 0 || Checksum(frame, b + 3) != b[3 + kFrameSize]) {
        if (faults_.RefusedWrites > 0) --faults_.RefusedWrites;
        status = 0x4E;
      } else {
        std::copy_n(b + 3, kFrameSize,
                    card_.begin() + static_cast<std::ptrdiff_t>(frame) * kFrameSize);
        if (faults_.CorruptWrites > 0) {
          --faults_.CorruptWrites;
          card_[static_cast<std::size_t>(frame) * kFrameSize + 7] ^= 0x10;
        }
        written_.push_back(frame);
        if (faults_.WritesBeforeSilence > 0) --faults_.WritesBeforeSilence;
      }
      reply = QByteArray(1, static_cast<char>(status));
    } else {
      reply = QByteArray(1, '\xE0');
    }
  }
  Answer(reply, needed);
  return true;
}

}  // namespace zantle::testing
