#include "canvas/canvas_phrases.h"
#include "wording/patterns.h"

namespace zantle {

QString Pattern(CanvasPhrase id) {
  switch (id) {}
  return {};
}

}  // namespace zantle
