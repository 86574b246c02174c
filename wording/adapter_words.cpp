#include "adapter/adapter_phrases.h"
#include "wording/patterns.h"

namespace zantle {

QString Pattern(AdapterPhrase id) {
  switch (id) {}
  return {};
}

}  // namespace zantle
