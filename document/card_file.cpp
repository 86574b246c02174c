// Placeholder: to be written.
#include "document/card_file.h"

namespace zantle {

ReadOutcome ReadCardFile(const QString&, CardBytes&, qint64) { return {}; }
WriteOutcome WriteCardFile(const QString&, const CardBytes&) { return {}; }

}  // namespace zantle
