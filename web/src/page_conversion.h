// What the web page asks of a conversion and what it gets back: one file's bytes in, the
// converted bytes out, with what the page shows about the file. Plain C++ over the app's
// conversion; the JavaScript binding (bindings.cpp) only maps these types.
#pragma once

#include <string>
#include <string_view>

#include "velorin/app/convert_subtitle.h"

namespace velorin::web {

// The choices on the page, in the command line's words. The page always sends every field.
struct PageOptions {
  std::string mode = "full";  // "full", "shape" or "reverse"
  // The device options, shown on the page only when kDeviceOptions is true:
  std::string encoding;             // "" (the mode's own), "utf16", "utf8-bom", "utf8", "cp1256"
  std::string letters = "persian";  // "persian" or "arabic"
  std::string digits = "arabic-indic";  // "arabic-indic", "persian" or "keep"
  std::string lamAlef = "separate";     // "separate" or "ligature"
};

// Whether ToConvertOptions applies the device options (the page hides them otherwise).
inline constexpr bool kDeviceOptions = true;

// The conversion options of `options`, as the command line makes them of the same words.
// Throws std::invalid_argument for a value the conversion does not know, and for Windows-1256
// output in a mode other than reverse only.
ConvertOptions ToConvertOptions(const PageOptions& options);

struct PageResult {
  bool ok = false;
  std::string error;     // when !ok: the conversion's message (names the file, says why)
  std::string bytes;     // when ok: the converted file, exactly as the command line writes it
  std::string encoding;  // the source's encoding as read (EncodingName: "UTF-8 with mark", ...)
  double cues = 0;       // cues written (counts are doubles: JavaScript numbers)
  double skippedTimingLines = 0;  // lines with "-->" not taken as timing lines (cues left out)
  bool alreadyConverted = false;  // the source already is converted text (IsConvertedText)
  std::u16string originalHead;    // the source's first lines, decoded (for the preview)
  std::u16string convertedHead;   // the converted file's first lines, decoded
};

// How many lines of each side the preview receives.
inline constexpr int kPreviewLines = 40;

// Converts one file. Never throws: a failure gives ok == false, an error message and no bytes.
PageResult ConvertForPage(std::string_view sourceBytes, std::string_view name,
                          const PageOptions& options);

}  // namespace velorin::web
