#include "arrows/arrow_phrases.h"
#include "wording/patterns.h"

namespace zantle {

QString Pattern(ArrowPhrase id) {
  switch (id) {}
  return {};
}

}  // namespace zantle
