// What the web page asks of a conversion and what it gets back: one file's bytes in, the
// converted bytes out, with what the page shows about the file. Plain C++ over the app's
// conversion; the JavaScript binding (bindings.cpp) only maps these types.
#pragma once

#include <string>
#include <string_view>

#include "velorin/app/convert_subtitle.h"

namespace velorin::web {

// The choices on the page. A new device option is one field here, one line in ToConvertOptions
// (page_conversion.cpp) and one `.field` in bindings.cpp.
struct PageOptions {
  std::string mode = "full";  // "full", "shape" or "reverse"
};

// The conversion options of `options`. Throws std::invalid_argument for an unknown mode.
ConvertOptions ToConvertOptions(const PageOptions& options);

struct PageResult {
  bool ok = false;
  std::string error;     // when !ok: the conversion's message (names the file, says why)
  std::string bytes;     // when ok: the converted file, exactly as the command line writes it
  std::string encoding;  // the source's encoding as read: "UTF-8", "UTF-8 BOM", "UTF-16 LE",
                         // "UTF-16 BE" or "Windows-1256"
  int cues = 0;          // cues in the converted file
  bool alreadyConverted = false;  // the source already looks like converted output
  std::u16string originalHead;    // the source's first lines, decoded (for the preview)
  std::u16string convertedHead;   // the converted file's first lines, decoded
};

// How many lines of each side the preview receives.
inline constexpr int kPreviewLines = 40;

// Converts one file. Never throws: a failure gives ok == false, an error message and no bytes.
PageResult ConvertForPage(std::string_view sourceBytes, std::string_view name,
                          const PageOptions& options);

}  // namespace velorin::web
