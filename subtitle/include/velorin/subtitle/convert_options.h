// SPDX-License-Identifier: MIT
// The one options value of a conversion: the mode (the window's two check boxes) and the device
// options (output encoding, letters, digits, lam-alef). The conversion, the batch, the command
// line and the window all pass this value; its defaults give the conversion the program has
// always made, with the letter style taken from the text.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "velorin/subtitle/subtitle_format.h"

namespace velorin {

// The Unicode encodings a converted file can be written in.
enum class UnicodeEncoding {
  kUtf16Le,  // FF FE, then UTF-16 little-endian
  kUtf8Bom,  // EF BB BF, then UTF-8
  kUtf8,     // UTF-8 without a mark
};

// How the engine writes Arabic-script letters.
enum class LetterStyle {
  kAuto,     // as the text shows: Persian for Persian text, Arabic otherwise (script_letters.h)
  kPersian,  // the Persian letter substitutions (Arabic yeh and kaf become the Persian forms...)
  kArabic,   // letters as typed (ي ى ك ة ھ stay), shaped as such
};

// What the ASCII digits that the engine converts become. The order is the same in every style.
enum class DigitStyle {
  kArabicIndic,  // U+0660..U+0669
  kPersian,      // U+06F0..U+06F9
  kKeep,         // they stay ASCII
};

// How lam followed by alef is written.
enum class LamAlefStyle {
  kSeparate,  // two presentation forms, lam and alef
  kLigature,  // one ligature character
};

// What the bytes of a source are written in, when the user says so (--source-encoding, a
// file option: files/convert_file.h); otherwise the bytes tell (decoding.h).
enum class SourceEncodingChoice {
  kDetect,
  kWindows1256,
  kWindows1255,
  kIso8859_8,
  kUtf8,
  kUtf16,  // with a mark, in its order; without one, as the bytes show, little-endian on doubt
};

// The kind of screen a conversion writes for.
enum class Target {
  kTv,           // no bidi, no shaping: presentation forms in visual order (the mode's own)
  kPlayer,       // logical text with the direction marks that make each right-to-left line
                 // right on players that start lines left to right, choose the direction from
                 // the first letter, or render right to left
  kTraditional,  // logical text with no marks, arranged to draw right on players that start
                 // lines left to right (final punctuation and leading dash at the other end)
  kPlain,        // ordinary logical text with no marks (editors, right-to-left renderers)
};

// The kind of text a subtitle (or one of its lines) holds.
enum class TextKind {
  kTvFull,       // converted for a TV: shaped, in visual order
  kTvShape,      // converted for a TV: shaped, logical order
  kTvReverse,    // converted for a TV: reversed only
  kMarked,       // logical text with direction marks around its lines (player)
  kTraditional,  // logical text with its final punctuation and leading dash moved
  kPlain,        // ordinary logical text
};
inline constexpr std::size_t kTextKindCount = 6;

struct ConvertOptions {
  bool chkReverse = true;       // full reversal (shaping + visual order)
  bool chkJustReverse = false;  // reverse only; wins over chkReverse

  // The encoding of full-reversal and shaping-only output, and of reverse-only output when
  // reverseOnlyWindows1256 is false. Windows-1256 is no choice here: those modes write
  // presentation forms that it lacks.
  UnicodeEncoding encoding = UnicodeEncoding::kUtf16Le;
  // Reverse-only output in Windows-1256 without a mark (characters it lacks become '?').
  bool reverseOnlyWindows1256 = true;

  // Letters, digits and lam-alef concern what the engine writes: full reversal (pieces with
  // Arabic script) and shaping only. Reverse only neither shapes nor substitutes, so they do not
  // change its output; its own U+06CC -> U+064A replacement stays in every style and encoding.
  LetterStyle letters = LetterStyle::kAuto;
  DigitStyle digits = DigitStyle::kArabicIndic;
  LamAlefStyle lamAlef = LamAlefStyle::kSeparate;

  // The screen written for. kTv uses the mode above; the others write logical text (their
  // files' encoding is UTF-8 with a mark unless one is chosen: OptionsNamed).
  Target target = Target::kTv;
  // What the source holds, when the user says so; nullopt: read from the text, line by line.
  std::optional<TextKind> from = std::nullopt;
  // The format of the source (nullopt: found from its content, its name a hint) and of the
  // result (nullopt: the source's).
  std::optional<SubtitleFormat> format = std::nullopt;
  std::optional<SubtitleFormat> to = std::nullopt;
};

// The names the command line and the stored window settings use for each choice, in the order
// the choices are offered (the default first).
template <typename Choice>
struct ChoiceName {
  Choice choice;
  std::string_view name;
};
// Windows-1256, the fourth choice of the command line's --encoding, is "cp1256".
inline constexpr std::array<ChoiceName<UnicodeEncoding>, 3> kEncodingNames{{
    {UnicodeEncoding::kUtf16Le, "utf16"},
    {UnicodeEncoding::kUtf8Bom, "utf8-bom"},
    {UnicodeEncoding::kUtf8, "utf8"},
}};
inline constexpr std::array<ChoiceName<LetterStyle>, 3> kLetterNames{{
    {LetterStyle::kAuto, "auto"},
    {LetterStyle::kPersian, "persian"},
    {LetterStyle::kArabic, "arabic"},
}};
inline constexpr std::array<ChoiceName<SourceEncodingChoice>, 6> kSourceEncodingNames{{
    {SourceEncodingChoice::kDetect, "auto"},
    {SourceEncodingChoice::kWindows1256, "cp1256"},
    {SourceEncodingChoice::kWindows1255, "cp1255"},
    {SourceEncodingChoice::kIso8859_8, "iso-8859-8"},
    {SourceEncodingChoice::kUtf8, "utf8"},
    {SourceEncodingChoice::kUtf16, "utf16"},
}};
inline constexpr std::array<ChoiceName<DigitStyle>, 3> kDigitNames{{
    {DigitStyle::kArabicIndic, "arabic-indic"},
    {DigitStyle::kPersian, "persian"},
    {DigitStyle::kKeep, "keep"},
}};
inline constexpr std::array<ChoiceName<LamAlefStyle>, 2> kLamAlefNames{{
    {LamAlefStyle::kSeparate, "separate"},
    {LamAlefStyle::kLigature, "ligature"},
}};

inline constexpr std::array<ChoiceName<Target>, 4> kTargetNames{{
    {Target::kTv, "tv"},
    {Target::kPlayer, "player"},
    {Target::kTraditional, "traditional"},
    {Target::kPlain, "plain"},
}};
// The names of the kinds, as `--from` takes them and `detect` prints them.
inline constexpr std::array<ChoiceName<TextKind>, kTextKindCount> kTextKindNames{{
    {TextKind::kTvFull, "full"},
    {TextKind::kTvShape, "shape"},
    {TextKind::kTvReverse, "reverse"},
    {TextKind::kMarked, "marked"},
    {TextKind::kTraditional, "traditional"},
    {TextKind::kPlain, "plain"},
}};

// The choice called `name` in `names`, or nullopt.
template <typename Choice, std::size_t N>
constexpr std::optional<Choice> ChoiceNamed(const std::array<ChoiceName<Choice>, N>& names,
                                            std::string_view name) noexcept {
  for (const auto& entry : names) {
    if (entry.name == name) return entry.choice;
  }
  return std::nullopt;
}

// The name of `choice` in `names` (every choice has one).
template <typename Choice, std::size_t N>
constexpr std::string_view NameOf(const std::array<ChoiceName<Choice>, N>& names,
                                  Choice choice) noexcept {
  for (const auto& entry : names) {
    if (entry.choice == choice) return entry.name;
  }
  return {};
}

}  // namespace velorin
