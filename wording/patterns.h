// The pattern of each phrase, one function per level's book: %n names the n-th
// argument. Only wording.cpp calls these.
#pragma once

#include <QString>

namespace zantle {

// Declared here without their values, so that a new phrase rebuilds only its own
// level's sources and wording.
enum class CorePhrase : int;
enum class CanvasPhrase : int;
enum class PreviewPhrase : int;
enum class AdapterPhrase : int;
enum class ArrowPhrase : int;
enum class EditorPhrase : int;

QString Pattern(CorePhrase id);
QString Pattern(CanvasPhrase id);
QString Pattern(PreviewPhrase id);
QString Pattern(AdapterPhrase id);
QString Pattern(ArrowPhrase id);
QString Pattern(EditorPhrase id);

}  // namespace zantle
