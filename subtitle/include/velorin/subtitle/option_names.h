// SPDX-License-Identifier: MIT
// The names of every choice of a conversion, in one place: the command line's options, the web
// page's fields and the window's stored settings all say a choice by these names.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "velorin/subtitle/convert_options.h"
#include "velorin/subtitle/convert_text.h"

namespace velorin {

// The three modes (ConvertMode, convert_text.h), as the window's two check boxes make them.
inline constexpr std::array<ChoiceName<ConvertMode>, 3> kModeNames{{
    {ConvertMode::FullReversal, "full"},
    {ConvertMode::ShapingOnly, "shape"},
    {ConvertMode::ReverseOnly, "reverse"},
}};
// Sets the two check boxes of `options` to make `mode`.
void SetMode(ConvertOptions& options, ConvertMode mode) noexcept;

// The output encoding's fourth name, beside kEncodingNames: Windows-1256, for reverse only.
inline constexpr std::string_view kWindows1256Name = "cp1256";

// A whole options value as names; the defaults are the conversion's own.
struct OptionNames {
  std::string mode = "full";
  std::string encoding;  // empty: the mode's own
  std::string letters = "auto";
  std::string digits = "arabic-indic";
  std::string lamAlef = "separate";
  std::string target = "tv";  // kTargetNames; player, traditional and plain: UTF-8 with a mark
                              // unless an encoding is named
  std::string from{};         // kTextKindNames; empty: read from the text
};

// Why a set of names makes no options value.
enum class OptionNameProblem {
  kUnknownMode,
  kUnknownEncoding,
  kUnknownLetters,
  kUnknownDigits,
  kUnknownLamAlef,
  kWindows1256NeedsReverse,  // full and shape write letter forms that Windows-1256 lacks
  kUnknownTarget,
  kUnknownKind,
};

class OptionNameError : public std::invalid_argument {
 public:
  OptionNameError(OptionNameProblem problem, std::string name);
  OptionNameProblem problem() const noexcept { return problem_; }
  const std::string& name() const noexcept { return name_; }

 private:
  OptionNameProblem problem_;
  std::string name_;
};

// The options value the names choose. Throws OptionNameError.
ConvertOptions OptionsNamed(const OptionNames& names);

}  // namespace velorin
