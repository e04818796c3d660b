// SPDX-License-Identifier: MIT
#include "velorin/subtitle/unconvert_text.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "line_split.h"
#include "velorin/bidi/nbidi.h"
#include "velorin/subtitle/convert_text.h"
#include "velorin/subtitle/screen_order.h"
#include "velorin/subtitle/script_letters.h"
#include "velorin/subtitle/text_line.h"
#include "velorin/unicode_data/character_data_resolver.h"
#include "velorin/unicode_data/mirror_resolver.h"

namespace velorin {
namespace {

using Data = UnicodeCharacterDataResolver;

constexpr bool IsPresentationForm(char16_t c) noexcept {
  return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

// The ASCII digit of an Arabic-Indic or Persian digit, or 0.
constexpr char16_t AsciiDigitOf(char16_t c) noexcept {
  if (c >= 0x0660 && c <= 0x0669) return static_cast<char16_t>(u'0' + (c - 0x0660));
  if (c >= 0x06F0 && c <= 0x06F9) return static_cast<char16_t>(u'0' + (c - 0x06F0));
  return 0;
}

// Appends the characters behind `c`: the letters of a presentation form (in visual order when
// `visual`, so that reading the result backwards gives them in text order), an ASCII digit for
// an Arabic-Indic or Persian one when `asciiDigits`, otherwise `c`.
void AppendBase(char16_t c, bool visual, bool asciiDigits, std::u16string& out) {
  if (IsPresentationForm(c)) {
    const std::u16string_view letters = Data::GetUnicodeDecompositionMappingView(c);
    if (!letters.empty()) {
      if (visual) {
        out.append(letters.rbegin(), letters.rend());
      } else {
        out.append(letters);
      }
      return;
    }
  }
  const char16_t digit = asciiDigits ? AsciiDigitOf(c) : char16_t{0};
  out.push_back(digit != 0 ? digit : c);
}

// The Persian letter substitution writes every yeh as Arabic yeh and every kaf as keheh: they
// are put back as the language of the text spells them.
void RestoreLetters(std::u16string& text, const UnconvertOptions& options) {
  if (options.convertedWith.letters != LetterStyle::kPersian) return;
  if (options.persianYeh) {
    for (char16_t& c : text) {
      if (c == u'\u064A' || c == u'\u0649') c = u'\u06CC';
    }
    return;
  }
  const char16_t finalYeh = options.finalMaksura ? u'\u0649' : u'\u064A';
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t& c = text[i];
    if (c == u'\u06A9') {
      c = u'\u0643';
    } else if (c == u'\u0649') {
      c = finalYeh;  // visual order: a final or isolated yeh
    } else if (c == u'\u06CC') {
      // Logical order: Arabic yeh inside a word (a letter or mark follows), either at its end.
      const char16_t next = i + 1 < text.size() ? text[i + 1] : u' ';
      const bool inside = (next >= 0x0621 && next <= 0x065F) || (next >= 0x0671 && next <= 0x06D3);
      c = inside ? u'\u064A' : finalYeh;
    }
  }
}

bool ConvertsBackTo(std::u16string_view candidate, std::u16string_view piece,
                    const ConvertOptions& options) {
  try {
    return ConvertText(candidate, options) == piece;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

std::optional<std::u16string> UnconvertReverse(std::u16string_view piece,
                                               const UnconvertOptions& options) {
  if (piece.empty() || piece.back() != u' ') return std::nullopt;
  std::u16string candidate(piece.rbegin() + 1, piece.rend());
  if (options.persianYeh) std::replace(candidate.begin(), candidate.end(), u'\u064A', u'\u06CC');
  if (!ConvertsBackTo(candidate, piece, options.convertedWith)) return std::nullopt;
  return candidate;
}

std::optional<std::u16string> UnconvertShape(std::u16string_view piece,
                                             const UnconvertOptions& options, bool asciiDigits) {
  std::u16string candidate;
  candidate.reserve(piece.size() + 8);
  for (const char16_t c : piece) AppendBase(c, /*visual=*/false, asciiDigits, candidate);
  RestoreLetters(candidate, options);
  if (!ConvertsBackTo(candidate, piece, options.convertedWith)) return std::nullopt;
  return candidate;
}

// --- Full reversal ---------------------------------------------------------------------------
//
// The conversion resolves a right-to-left paragraph without embeddings, so every character
// ends at level 1 (right to left) or 2 (left-to-right letters and numbers, with the neutrals the
// algorithm gives them), and the visual text is the logical text reversed with each level-2 run
// kept in its own order. Given the levels, the inverse is the same operation; the levels of
// letters, numbers and marks are plain, those of the neutrals next to a level-2 run are searched.

enum class Kind : std::uint8_t { kLeft, kRight, kNumber, kMark, kNeutral };

Kind KindOf(char16_t c) noexcept {
  if (AsciiDigitOf(c) != 0) return Kind::kNumber;
  switch (Data::GetBidiCharacterType(c)) {
    case BidiCharacterType::L:
      return Kind::kLeft;
    case BidiCharacterType::R:
    case BidiCharacterType::AL:
      return Kind::kRight;
    case BidiCharacterType::EN:
    case BidiCharacterType::AN:
      return Kind::kNumber;
    case BidiCharacterType::NSM:
      return Kind::kMark;
    default:
      return Kind::kNeutral;
  }
}

// The longest run of neutrals whose splits between its two neighbours are tried.
constexpr std::size_t kMaxSplitRun = 8;

// A run of neutrals and the level patterns it may take, the first the most likely.
struct NeutralRun {
  std::size_t begin = 0, end = 0;
  std::vector<std::vector<std::uint8_t>> choices;
};

// The logical text of `visual` with `levels` (1 or 2 per unit).
std::u16string LogicalOf(std::u16string_view visual, const std::vector<std::uint8_t>& levels) {
  std::u16string logical;
  logical.reserve(visual.size());
  std::size_t i = visual.size();
  while (i > 0) {
    --i;
    if (levels[i] == 1) {
      logical.push_back(BidiCharacterMirrorResolver::GetBidiCharacterMirror(visual[i]));
      continue;
    }
    std::size_t start = i;
    while (start > 0 && levels[start - 1] == 2) --start;
    logical.append(visual.substr(start, i + 1 - start));
    i = start;
  }
  return logical;
}

void AddChoice(std::vector<std::vector<std::uint8_t>>& choices, std::vector<std::uint8_t> levels) {
  if (std::find(choices.begin(), choices.end(), levels) == choices.end()) {
    choices.push_back(std::move(levels));
  }
}

// The level patterns of the neutrals units[begin, end): kept with a level-2 neighbour (both
// when both are), as the algorithm would resolve them, apart, then every split between the two.
NeutralRun NeutralRunChoices(std::u16string_view units, const std::vector<Kind>& kinds,
                             const std::vector<std::uint8_t>& levels, std::size_t begin,
                             std::size_t end) {
  NeutralRun run{begin, end, {}};
  const std::size_t m = end - begin;
  const bool leftHigh = begin > 0 && levels[begin - 1] == 2;
  const bool rightHigh = end < units.size() && levels[end] == 2;
  const auto filled = [m](std::size_t fromLeft, std::size_t fromRight) {
    std::vector<std::uint8_t> pattern(m, 1);
    std::fill_n(pattern.begin(), fromLeft, std::uint8_t{2});
    std::fill_n(pattern.rbegin(), fromRight, std::uint8_t{2});
    return pattern;
  };
  if (leftHigh && rightHigh) AddChoice(run.choices, filled(m, 0));
  const bool betweenLetters =
      leftHigh && rightHigh && kinds[begin - 1] == Kind::kLeft && kinds[end] == Kind::kLeft;
  const bool separatorInNumber = m == 1 && leftHigh && rightHigh &&
                                 kinds[begin - 1] == Kind::kNumber && kinds[end] == Kind::kNumber;
  AddChoice(run.choices, filled(betweenLetters || separatorInNumber ? m : 0, 0));
  AddChoice(run.choices, filled(0, 0));
  // Splits of long runs are not tried: their number grows with the square of the length.
  if (m > kMaxSplitRun) return run;
  for (std::size_t a = 0; a <= (leftHigh ? m : 0); ++a) {
    for (std::size_t b = 0; a + b <= m && b <= (rightHigh ? m : 0); ++b) {
      AddChoice(run.choices, filled(a, b));
    }
  }
  return run;
}

std::optional<std::u16string> UnconvertFull(std::u16string_view piece,
                                            const UnconvertOptions& options, bool asciiDigits,
                                            int& budget) {
  std::u16string units;
  units.reserve(piece.size() + 8);
  for (const char16_t c : piece) AppendBase(c, /*visual=*/true, asciiDigits, units);
  RestoreLetters(units, options);

  const std::size_t n = units.size();
  std::vector<Kind> kinds(n);
  std::vector<std::uint8_t> levels(n, 1);
  for (std::size_t i = 0; i < n; ++i) {
    kinds[i] = KindOf(units[i]);
    levels[i] = kinds[i] == Kind::kLeft || kinds[i] == Kind::kNumber ? 2 : 1;
  }
  // A mark follows its letter in text order: after a left-to-right letter it stands to its
  // right, after a right-to-left one to its left.
  // The level of a run of marks is that of the character before the run: carried along, so
  // that a long run costs one step a mark.
  std::uint8_t markLevel = 1;
  for (std::size_t i = 0; i < n; ++i) {
    if (kinds[i] == Kind::kMark) {
      levels[i] = markLevel;
    } else {
      markLevel = kinds[i] == Kind::kLeft ? 2 : 1;
    }
  }
  // The runs of neutrals with a choice, each first at its first choice. Their other choices
  // are listed only when that fails: a long line keeps two numbers a run.
  std::vector<std::pair<std::size_t, std::size_t>> choiceRuns;
  for (std::size_t i = 0; i < n;) {
    if (kinds[i] != Kind::kNeutral) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < n && kinds[end] == Kind::kNeutral) ++end;
    // As NeutralRunChoices lists them: a run next to no level-2 neighbour (or a long one next to
    // one) has one choice, level 1; the first choice of one between two is level 2 throughout,
    // of one beside one level 1.
    const bool leftHigh = i > 0 && levels[i - 1] == 2;
    const bool rightHigh = end < n && levels[end] == 2;
    if ((leftHigh && rightHigh) || ((leftHigh || rightHigh) && end - i <= kMaxSplitRun)) {
      choiceRuns.emplace_back(i, end);
      if (leftHigh && rightHigh) {
        std::fill(levels.begin() + static_cast<std::ptrdiff_t>(i),
                  levels.begin() + static_cast<std::ptrdiff_t>(end), std::uint8_t{2});
      }
    }
    i = end;
  }
  --budget;
  {
    std::u16string candidate = LogicalOf(units, levels);
    if (ConvertsBackTo(candidate, piece, options.convertedWith)) return candidate;
  }
  if (budget <= 0) return std::nullopt;
  std::vector<NeutralRun> runs;
  runs.reserve(choiceRuns.size());
  for (const auto& [begin, end] : choiceRuns) {
    runs.push_back(NeutralRunChoices(units, kinds, levels, begin, end));
  }
  choiceRuns = {};

  const auto tryChoices =
      [&](const std::vector<std::size_t>& picks) -> std::optional<std::u16string> {
    for (std::size_t r = 0; r < runs.size(); ++r) {
      std::copy(runs[r].choices[picks[r]].begin(), runs[r].choices[picks[r]].end(),
                levels.begin() + static_cast<std::ptrdiff_t>(runs[r].begin));
    }
    --budget;
    std::u16string candidate = LogicalOf(units, levels);
    if (ConvertsBackTo(candidate, piece, options.convertedWith)) return candidate;
    return std::nullopt;
  };

  // Then one run changed at a time, then all combinations.
  std::vector<std::size_t> picks(runs.size(), 0);
  for (std::size_t r = 0; r < runs.size(); ++r) {
    for (std::size_t k = 1; k < runs[r].choices.size() && budget > 0; ++k) {
      picks[r] = k;
      if (auto found = tryChoices(picks)) return found;
    }
    picks[r] = 0;
  }
  while (budget > 0) {
    std::size_t r = 0;
    while (r < runs.size() && ++picks[r] == runs[r].choices.size()) picks[r++] = 0;
    if (r == runs.size()) break;
    if (std::count_if(picks.begin(), picks.end(), [](std::size_t p) { return p != 0; }) < 2) {
      continue;
    }
    if (auto found = tryChoices(picks)) return found;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::u16string> UnconvertPiece(std::u16string_view piece,
                                             const UnconvertOptions& options) {
  if (piece.empty()) return std::u16string();
  const ConvertMode mode = ModeOf(options.convertedWith);
  if (mode == ConvertMode::ReverseOnly) return UnconvertReverse(piece, options);
  // Full reversal leaves a piece without right-to-left letters as it was.
  if (mode == ConvertMode::FullReversal && !HasRightToLeftScript(piece)) {
    if (ConvertsBackTo(piece, piece, options.convertedWith)) return std::u16string(piece);
    return std::nullopt;
  }
  int budget = UnconvertSearchBound(piece.size());
  for (const bool asciiDigits : {true, false}) {
    if (asciiDigits && options.keepDigits) continue;
    std::optional<std::u16string> found = mode == ConvertMode::ShapingOnly
                                              ? UnconvertShape(piece, options, asciiDigits)
                                              : UnconvertFull(piece, options, asciiDigits, budget);
    if (found) return found;
  }
  return std::nullopt;
}

namespace {

// The length of the markup tag at the start of `s` ("<i>", "</font>", "<font color=...>"): a '<',
// perhaps a '/', an ASCII letter, then no '<' and no Arabic letter or form up to the '>'; 0 when
// `s` starts with no such tag.
std::size_t PlainTagLength(std::u16string_view s) noexcept {
  std::size_t i = 1;
  if (s.size() > i && s[i] == u'/') ++i;
  if (s.size() <= i || !((s[i] | 0x20) >= u'a' && (s[i] | 0x20) <= u'z')) return 0;
  for (; i < s.size(); ++i) {
    const char16_t c = s[i];
    if (c == u'>') return i + 1;
    if (c == u'<' || (c >= 0x0600 && c <= 0x06FF) || IsPresentationForm(c)) return 0;
  }
  return 0;
}

// Walks `line` as the conversion walks its original, calling `text` for each piece between tags
// and blocks and `markup` for each of those. `plainTags`: only what PlainTagLength takes is a
// tag, every other '<' text: the tags of the original, where a '>' it held as text comes out of
// the conversion mirrored as a '<' that opens a tag of its own.
template <typename Text, typename Markup>
void WalkLine(std::u16string_view line, bool plainTags, Text text, Markup markup) {
  if (!plainTags) {
    SplitOverrideBlocks(line, text, markup);
    return;
  }
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size();) {
    std::size_t length = 0;
    if (line[i] == u'<') {
      length = PlainTagLength(line.substr(i));
    } else if (line[i] == u'{' && i + 1 < line.size() && line[i + 1] == u'\\') {
      const std::size_t close = line.find(u'}', i + 2);
      length = close == std::u16string_view::npos ? 0 : close + 1 - i;
    }
    if (length == 0) {
      ++i;
      continue;
    }
    text(line.substr(start, i - start));
    markup(line.substr(i, length));
    i += length;
    start = i;
  }
  text(line.substr(start));
}

bool HasPresentationForm(std::u16string_view text) noexcept {
  return std::any_of(text.begin(), text.end(), IsPresentationForm);
}

bool HalfSpaceAtAnEnd(std::u16string_view text) noexcept {
  return !text.empty() && (text.front() == u'\u200C' || text.back() == u'\u200C');
}

// How the pieces of a converted line stand: in screen order (as the conversion writes them) or
// in text order (as files converted before were written).
enum class PieceOrder : std::uint8_t { kScreen, kText };

// The pieces of one line turned back, for its readings in either order: most pieces are the same
// in both, and each is searched once. None for a line without markup, which is read once.
using TurnedBackPieces = std::unordered_map<std::u16string, std::optional<std::u16string>>;

std::optional<std::u16string> UnconvertWalked(std::u16string_view line,
                                              const UnconvertOptions& options, bool plainTags,
                                              PieceOrder order, TurnedBackPieces* pieces) {
  std::vector<LinePiece> parts;
  WalkLine(
      line, plainTags,
      [&](std::u16string_view text) {
        if (!text.empty()) parts.push_back({std::u16string(text), false});
      },
      [&](std::u16string_view markup) {
        if (!markup.empty()) parts.push_back({std::u16string(markup), true});
      });
  // Screen order is its own inverse; a line it leaves as it is is read once, in text order.
  if (order == PieceOrder::kScreen && (ModeOf(options.convertedWith) != ConvertMode::FullReversal ||
                                       !PutPiecesInScreenOrder(parts))) {
    return std::nullopt;
  }
  std::u16string out;
  out.reserve(line.size() + 16);
  for (LinePiece& part : parts) {
    if (part.markup) {
      out += part.text;
      continue;
    }
    std::optional<std::u16string> once;
    const std::optional<std::u16string>* back = &once;
    if (pieces == nullptr) {
      once = UnconvertPiece(part.text, options);
    } else {
      auto [turned, fresh] = pieces->try_emplace(part.text);
      if (fresh) turned->second = UnconvertPiece(part.text, options);
      back = &turned->second;
    }
    if (!*back) return std::nullopt;
    out += **back;
  }
  // The conversion trims the line's end blanks before it turns half-spaces into spaces, so a
  // space at either end of the result was a half-space.
  for (auto it = out.begin(); it != out.end() && *it == u' '; ++it) *it = u'\u200C';
  for (auto it = out.rbegin(); it != out.rend() && *it == u' '; ++it) *it = u'\u200C';
  // A line turned back is ordinary text: presentation forms left in it (inside what the walk
  // took for a tag) are converted text the inverse did not reach.
  if (HasPresentationForm(out)) return std::nullopt;
  // A line of one piece, which was proven, is proven whole when the conversion takes the result
  // as one piece too: nothing to trim, no half-space, no tag or block.
  const auto plain = [](std::u16string_view text) {
    return text.find_first_of(u"<>{}\u200C") == std::u16string_view::npos;
  };
  if (!plain(line) || !plain(out) || out.empty() || out.front() <= u' ' || out.back() <= u' ') {
    try {
      const std::u16string forward = order == PieceOrder::kScreen
                                         ? ConvertTextLine(out, options.convertedWith)
                                         : ConvertTextLineInTextOrder(out, options.convertedWith);
      if (forward != line) return std::nullopt;
    } catch (const std::invalid_argument&) {
      return std::nullopt;
    }
  }
  return out;
}

}  // namespace

std::optional<std::u16string> UnconvertTextLine(std::u16string_view line,
                                                const UnconvertOptions& options) {
  if (options.convertedWith.letters == LetterStyle::kAuto) {
    // The conversion wrote the letters the line's own text asked for: a result stands only
    // when it asks for the style it was turned back with, as the line converted forward did.
    for (const LetterStyle style : {LetterStyle::kPersian, LetterStyle::kArabic}) {
      UnconvertOptions resolved = options;
      resolved.convertedWith.letters = style;
      std::optional<std::u16string> back = UnconvertTextLine(line, resolved);
      if (back && LettersShownBy(*back) == style) return back;
    }
    return std::nullopt;
  }
  const bool tags = line.find(u'<') != std::u16string_view::npos;
  const bool markup = tags || line.find(u"{\\") != std::u16string_view::npos;
  TurnedBackPieces turned;
  TurnedBackPieces* const pieces = markup ? &turned : nullptr;
  for (const bool plainTags : {false, true}) {
    if (plainTags && !tags) break;
    // A line with tags may read in either order. Files written before pieces stood in screen
    // order show it: a piece's space lands next to its tag, so read in screen order the line
    // would begin or end with a half-space. Screen order is taken unless only it shows that.
    std::optional<std::u16string> screen;
    if (markup) screen = UnconvertWalked(line, options, plainTags, PieceOrder::kScreen, pieces);
    if (screen && !HalfSpaceAtAnEnd(*screen)) return screen;
    std::optional<std::u16string> text =
        UnconvertWalked(line, options, plainTags, PieceOrder::kText, pieces);
    if (text && (!screen || !HalfSpaceAtAnEnd(*text))) return text;
    if (screen) return screen;
  }
  return std::nullopt;
}

}  // namespace velorin
