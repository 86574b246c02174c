#include "core/core_phrases.h"
#include "wording/patterns.h"

namespace zantle {

QString Pattern(CorePhrase id) {
  switch (id) {}
  return {};
}

}  // namespace zantle
