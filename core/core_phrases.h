// What the core level says; the wording level words it (wording/core_words.cpp).
#pragma once

#include "core/words.h"

namespace zantle {

enum class CorePhrase : int {
  // Why a file could not be read (no arguments).
  ReadMissing,     // the file is not there
  ReadFolder,      // a folder was named
  ReadNotRegular,  // a device, a pipe, ...
  ReadNoRights,    // no permission to read
  ReadFailed,      // reading failed inside the program
  ReadOpenFailed,  // the system refused (any other cause)
  // Why a file could not be written (no arguments).
  WriteFolder,        // a folder has the file's name
  WriteNotRegular,    // something that is not a regular file has its name
  WriteNoFolder,      // the folder to save into is missing
  WriteNoRights,      // no permission to write the file
  WriteFolderLocked,  // the folder takes no new file (the save writes one beside the old)
  WriteNoSpaceNew,    // the disk is full; no file was made
  WriteNoSpaceKept,   // the disk is full; the old file is kept
  WriteFailed,        // any other cause
  // %1 the container's name, %2 the bytes it needs, %3 the bytes the file has
  ContainerCut,
  TemplateTooShort,  // %1 the least size of the template, in bytes
  TemplateNoPaint,   // the template has no paint save in block 1
};
template <>
struct PhraseBookOf<CorePhrase> {
  static constexpr PhraseBook value = PhraseBook::Core;
};

}  // namespace zantle
