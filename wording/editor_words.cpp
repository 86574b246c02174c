#include "editor/editor_phrases.h"
#include "wording/patterns.h"

namespace zantle {

QString Pattern(EditorPhrase id) {
  switch (id) {}
  return {};
}

}  // namespace zantle
