// SPDX-License-Identifier: MIT
// screen_lines LINE...: what each kind of screen draws for each target of every LINE (UTF-8),
// left to right, one row per target and screen; for the picture of the targets. A test tool,
// not installed.
#include <cstdio>
#include <string>

#include "screen_models.h"
#include "velorin/subtitle/output_encoding.h"
#include "velorin/subtitle/target_line.h"
#include "velorin/subtitle/utf.h"

int main(int argc, char** argv) {
  using namespace velorin;
  for (int i = 1; i < argc; ++i) {
    std::u16string line;
    if (DecodeUtf8(argv[i], line) != std::string_view::npos) {
      std::fprintf(stderr, "screen_lines: argument %d is not UTF-8\n", i);
      return 2;
    }
    for (const auto& [target, targetName] : kTargetNames) {
      ConvertOptions options;
      options.target = target;
      std::u16string written;
      AppendTargetTextLine(line, options, written);
      for (const auto& [screen, screenName] : testing::kScreens) {
        const std::u16string drawn = testing::Drawn(written, screen);
        std::printf("%s\t%s\t%s\n", targetName.data(), screenName.data(),
                    EncodeText(drawn, OutputEncoding::kUtf8).c_str());
      }
    }
  }
  return 0;
}
