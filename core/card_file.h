// Reading and writing whole card image files. Failures come back as a Japanese
// reason that names no internals; nothing is shown from here.
#pragma once

#include <QString>

#include "core/card_image.h"

namespace zantle {

struct ReadOutcome {
  bool Ok = false;
  qint64 BytesRead = 0;  // how many bytes of the file went into the buffer
  QString Error;         // why the file could not be read (when !Ok)
};

// Reads at most the first `limit` bytes of the file at `path` into `out` from
// offset 0; the rest of `out` (past the file's end) is zeroed. Never reads more of
// a longer file. `out` is written only when the read succeeds.
ReadOutcome ReadCardFile(const QString& path, CardBytes& out, qint64 limit = kCardSize);

struct WriteOutcome {
  bool Ok = false;
  QString Error;
};

// Writes exactly the 131072 bytes of `card` to `path` through a temporary file
// and an atomic rename (the old file stays whole when anything fails; a symbolic
// link is written through to its target; the file's permissions are kept).
WriteOutcome WriteCardFile(const QString& path, const CardBytes& card);

}  // namespace zantle
