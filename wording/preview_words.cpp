#include "preview/preview_phrases.h"
#include "wording/patterns.h"

namespace zantle {

QString Pattern(PreviewPhrase id) {
  switch (id) {}
  return {};
}

}  // namespace zantle
