// The main window's captions: the new paint's, and a file's or an adapter's name.
#pragma once

#include <QString>

#include "core/words.h"
#include "editor/editor_phrases.h"

namespace zantle {

inline Words NewPaintCaption() {
  return {EditorPhrase::NamedCaption, {EditorPhrase::NewPaintName}};
}

// `name`: a file's path or an adapter's name. A card that is never written back
// says so after it.
inline Words NamedCaption(const QString& name, bool readOnly = false) {
  return {readOnly ? EditorPhrase::ReadOnlyCaption : EditorPhrase::NamedCaption, {name}};
}

}  // namespace zantle
