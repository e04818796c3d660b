// SPDX-License-Identifier: MIT
// The common subtitle line's visual text, arrays and shaped text from buffers on the stack.
#include "common_line.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "generated/canonical_class_table.h"
#include "generated/character_record_table.h"
#include "generated/mirror_table.h"
#include "resolution_steps.h"
#include "velorin/bidi/letter_substitution.h"
#include "velorin/unicode_data/character_data_resolver.h"
#include "velorin/unicode_data/character_record.h"
#include "velorin/unicode_data/mirror_resolver.h"

namespace velorin::detail {

namespace {

using T = BidiCharacterType;
using Data = UnicodeCharacterDataResolver;

constexpr std::uint32_t Bit(T t) noexcept {
  return std::uint32_t{1} << static_cast<unsigned>(t);
}

constexpr bool In(T t, std::uint32_t set) noexcept {
  return ((set >> static_cast<unsigned>(t)) & 1U) != 0;
}

// Longer paragraphs take the general path; subtitle lines are far shorter.
constexpr std::size_t kMaxUnits = 256;

// A mark that would move back past more marks than this is left to the general path, which
// sorts long runs in O(m log m); the shortcut moves marks by insertion.
constexpr std::size_t kMaxSortedMarks = 8;

// The classes a line for the complete reversal may have. The embedding controls other than
// RLE would cut the paragraph into level runs of their own, and B never is inside a paragraph.
constexpr std::uint32_t kLineClasses =
    Bit(T::L) | Bit(T::AL) | Bit(T::R) | Bit(T::AN) | Bit(T::EN) | Bit(T::CS) | Bit(T::ES) |
    Bit(T::ET) | Bit(T::WS) | Bit(T::S) | Bit(T::ON) | Bit(T::BN) | Bit(T::RLE) | Bit(T::NSM);

constexpr std::uint32_t kNeutrals = Bit(T::B) | Bit(T::S) | Bit(T::WS) | Bit(T::ON);

// The classes the visual pass writes one unit at a time, whose index value is 1.
constexpr std::uint32_t kSingleUnitClasses = Bit(T::LRE) | Bit(T::LRO) | Bit(T::RLE) | Bit(T::RLO) |
                                             Bit(T::PDF) | Bit(T::ES) | Bit(T::ET) | Bit(T::CS) |
                                             Bit(T::BN) | Bit(T::B) | Bit(T::S);

// What the normalisation writes for substituted unit `c`, which decomposes or combines, when
// that is one starter that is no mark; 0xFFFF when it is anything else (several units, a
// mark, a separated presentation form that may get a space before it).
char16_t SingleStarter(char16_t c, CharacterRecord record) noexcept {
  constexpr char16_t kNone = 0xFFFF;
  if (record.Combining() || c >= 0xFB50) return kNone;
  const std::u16string_view d = Data::GetUnicodeDecompositionMappingView(c);
  if (d.size() != 1) return kNone;
  const char16_t u = d[0];
  const CharacterRecord target = CharacterRecord::Of(u);
  // A mark made by the expansion alone would reach the visual pass unresolved.
  if (target.Combining() || target.BidiClass() == T::NSM) return kNone;
  // A tagged mapping is written once as it is, a canonical one expanded further; a canonical
  // mapping onto the character itself stays.
  if (Data::GetUnicodeDecompositionType(c) != UnicodeDecompositionType::none || u == c) return u;
  return target.Decomposes() ? kNone : u;
}

// What the normalisation reads for each unit of the paragraph, in one load instead of three
// (the letter substitution, the record and the canonical class of the substituted unit):
// bits 0-15 the substitution's delta (result minus unit, modulo 2^16), bits 16-24 the
// record's bits but whether it is a mark, bit 25 (kSpecial) set for a unit that decomposes or
// a mark at U+FB50 or later, bits 26-31 the rank of the canonical class among the classes
// that occur (0 for class 0, so for every unit that is no mark; canonical ordering only
// compares classes). Two stages in blocks of 128 units; blocks with the same record, class
// and substitution blocks are stored once.
constexpr unsigned kInputShift = 7;
constexpr std::size_t kInputBlock = std::size_t{1} << kInputShift;
constexpr std::size_t kMaxInputBlocks = 128;  // more fail to compile
constexpr std::uint32_t kRecordBits = 0x1FF;  // at bit 16
constexpr std::uint32_t kDecomposes = 0x100 << 16;
constexpr std::uint32_t kSpecial = std::uint32_t{1} << 25;
constexpr unsigned kKeyShift = 26;

struct InputTable {
  std::array<std::uint8_t, (0x10000 >> kInputShift)> index{};
  std::array<std::uint32_t, kMaxInputBlocks * kInputBlock> entries{};
};

constexpr InputTable kInput = [] {
  using namespace generated;
  using letter_substitution_detail::kDeltaTable;
  static_assert(kRecordBlockShift == static_cast<int>(kInputShift) &&
                kCanonicalClassBlockShift == static_cast<int>(kInputShift) &&
                letter_substitution_detail::kBlockShift == kInputShift);
  constexpr std::size_t kMask = kInputBlock - 1;
  // The rank of each canonical class.
  std::array<bool, 256> occurs{};
  for (const std::uint8_t c : kCanonicalClassBlocks) occurs[c] = true;
  std::array<std::uint32_t, 256> rank{};
  std::uint32_t ranks = 0;
  for (std::size_t c = 1; c < 256; ++c) {
    if (occurs[c]) rank[c] = ++ranks;
  }
  if (ranks > 63) throw "more canonical classes than six bits hold";

  // Kept lean: the compilers bound the steps of a constant evaluation.
  InputTable table{};
  std::array<std::uint32_t, kMaxInputBlocks> keys{};
  std::size_t used = 0;
  for (std::size_t block = 0; block < table.index.size(); ++block) {
    const std::uint32_t substitution = kDeltaTable.index[block];
    const std::uint32_t key = (std::uint32_t{kRecordIndex[block]} << 16) |
                              (std::uint32_t{kCanonicalClassIndex[block]} << 8) | substitution;
    std::size_t same = 0;
    while (same < used && keys[same] != key) ++same;
    table.index[block] = static_cast<std::uint8_t>(same);
    if (same < used) continue;
    keys[used++] = key;
    std::uint32_t* const entries = &table.entries[same * kInputBlock];
    for (std::size_t k = 0; k < kInputBlock; ++k) {
      const std::uint16_t delta = kDeltaTable.deltas[(substitution << kInputShift) | k];
      const auto u =
          static_cast<std::size_t>(static_cast<char16_t>((block << kInputShift) + k + delta));
      const std::size_t at = u & kMask;
      const std::uint32_t record =
          kRecordBlocks[(std::size_t{kRecordIndex[u >> kInputShift]} << kInputShift) | at];
      const std::uint32_t key =
          rank[kCanonicalClassBlocks
                   [(std::size_t{kCanonicalClassIndex[u >> kInputShift]} << kInputShift) | at]];
      const bool special = (record & 0x100) != 0 || (key != 0 && u >= 0xFB50);
      entries[k] =
          delta | ((record & kRecordBits) << 16) | (special ? kSpecial : 0) | (key << kKeyShift);
      // The normalisation reads stored units again through this table.
      if (substitution != 0 && SubstituteLetter(static_cast<char16_t>(u)) != u) {
        throw "a substituted unit that is substituted again";
      }
    }
  }
  return table;
}();

// The normalisation's view of paragraph unit `c`: the substituted unit, its record (which
// says no unit is a mark: `key` does), the rank of its canonical class and the entry.
struct InputUnit {
  char16_t unit;
  CharacterRecord record;
  unsigned key;
  std::uint32_t entry;
};

[[gnu::always_inline]] inline InputUnit ReadInput(char16_t c) noexcept {
  const std::uint32_t entry =
      kInput.entries[(std::size_t{kInput.index[c >> kInputShift]} << kInputShift) |
                     (c & (kInputBlock - 1))];
  return {static_cast<char16_t>(c + entry),
          CharacterRecord::FromBits(static_cast<std::uint16_t>((entry >> 16) & kRecordBits)),
          entry >> kKeyShift, entry};
}

// The units of a simple normalisation, with (kRecords) the joining type and class of each.
struct Units {
  char16_t* units;
  ArabicShapeJoiningType* types;  // with kRecords
  T* classes;                     // with kRecords
};

// The normalisation of `paragraph` (letter substitution, expansion, canonical order) when
// every unit stands for itself, decomposes into one starter or is a mark; false otherwise.
// `inputClasses` gets the classes of the substituted units (what tells whether the paragraph
// holds Arabic), `unitClasses` those of the normalised units.
//
// Units are walked in two loops: the first stops at the first mark; the second reads every
// unit's canonical class, so that no branch depends on whether a unit is a mark (in vocalised
// text marks and letters alternate without a pattern).
template <bool kRecords>
bool NormalizeSimply(std::u16string_view paragraph, Units u, std::uint32_t& inputClasses,
                     std::uint32_t& unitClasses) {
  const std::size_t n = paragraph.size();
  // The classes of the units stored as read, of the units that decomposed and of their
  // starters.
  std::uint32_t plain = 0;
  std::uint32_t decomposed = 0;
  std::uint32_t starters = 0;
  // The last unit that decomposed, and its starter: yeh decomposes, and recurs.
  char16_t lastDecomposed = 0;
  char16_t lastStarter = 0;
  CharacterRecord lastStarterRecord = CharacterRecord::Of(0);
  // Decomposition into one starter that is no mark; false when the unit does not decompose so.
  const auto decompose = [&](char16_t& c, CharacterRecord& record) {
    decomposed |= Bit(record.BidiClass());
    if (c != lastDecomposed) {
      const char16_t starter = SingleStarter(c, record);
      if (starter == 0xFFFF) return false;
      lastDecomposed = c;
      lastStarter = starter;
      lastStarterRecord = CharacterRecord::Of(starter);
    }
    c = lastStarter;
    record = lastStarterRecord;
    starters |= Bit(record.BidiClass());
    return true;
  };
  const auto store = [&](std::size_t at, char16_t c, CharacterRecord record) {
    u.units[at] = c;
    if constexpr (kRecords) {
      u.types[at] = record.JoiningType();
      u.classes[at] = record.BidiClass();
    }
  };

  std::size_t i = 0;
  for (; i < n; ++i) {
    const InputUnit in = ReadInput(paragraph[i]);
    char16_t c = in.unit;
    CharacterRecord record = in.record;
    if ((in.entry & (kDecomposes | (~std::uint32_t{0} << kKeyShift))) != 0) {
      if (in.key != 0) break;
      if (!decompose(c, record)) return false;
    } else {
      plain |= Bit(record.BidiClass());
    }
    store(i, c, record);
  }

  // From the first mark on. The class of the unit before: a mark of a lower class than the
  // one before it is moved back behind the marks of greater classes, as the canonical ordering
  // does (the run's last mark keeps the greatest class).
  unsigned lastKey = 0;
  for (; i < n; ++i) {
    const InputUnit in = ReadInput(paragraph[i]);
    char16_t c = in.unit;
    CharacterRecord record = in.record;
    const unsigned key = in.key;
    std::size_t at = i;
    if ((in.entry & kSpecial) != 0) {
      // A mark stands for itself; a starter may decompose into one.
      if (key != 0 || !decompose(c, record)) return false;
      lastKey = 0;
      store(at, c, record);
      continue;
    }
    plain |= Bit(record.BidiClass());
    if ((unsigned{key != 0} & unsigned{key < lastKey}) != 0) {
      // A stored unit reads as itself: the substitution gives no unit it changes.
      while (at > 0 && ReadInput(u.units[at - 1]).key > key) {
        if (i - at == kMaxSortedMarks) return false;
        u.units[at] = u.units[at - 1];
        if constexpr (kRecords) {
          u.types[at] = u.types[at - 1];
          u.classes[at] = u.classes[at - 1];
        }
        --at;
      }
      store(at, c, record);
      continue;
    }
    lastKey = key;
    store(at, c, record);
  }
  inputClasses = plain | decomposed;
  unitClasses = plain | starters;
  return true;
}

// A line for the complete reversal: its shaped units and their classes, resolved by Resolve.
struct Line {
  std::array<char16_t, kMaxUnits> units;
  std::array<ArabicShapeJoiningType, kMaxUnits> types;
  std::array<T, kMaxUnits> classes;
  std::size_t n = 0;
  std::uint32_t present = 0;  // the classes of the normalised units
};

// Normalises and shapes `paragraph` into `line`; false when it is no common line.
bool PrepareLine(std::u16string_view paragraph, Line& line) {
  const std::size_t n = paragraph.size();
  if (n == 0 || n > kMaxUnits) return false;
  std::uint32_t input = 0;
  if (!NormalizeSimply<true>(paragraph, {line.units.data(), line.types.data(), line.classes.data()},
                             input, line.present)) {
    return false;
  }
  // Shaping applies only with an Arabic letter or number, and the rules below need one.
  if ((input & (Bit(T::AL) | Bit(T::AN))) == 0) return false;
  if ((line.present & ~kLineClasses) != 0) return false;
  line.n = n;
  // Shaping makes presentation forms of the same class (AL) of letters and Arabic-Indic digits
  // (AN) of ASCII digits (EN); the preparation turns every EN into AN anyway.
  ShapeText(line.units.data(), line.types.data(), line.units.data(), n);
  return true;
}

// Every honoured RLE raises the level by two, from 1 or 3; one more than this many could reach
// the limit of 60.
constexpr std::size_t kMaxEmbeddings = 20;

constexpr unsigned Code(T t) noexcept {
  return static_cast<unsigned>(t);
}

// A class as the preparation leaves it, marks aside, [1] before a unit of class R or AL: EN
// becomes AN, AL becomes R, and [1] a space becomes R. A table, as a test of the space would be
// a branch that Latin text mispredicts.
constexpr std::array<std::array<T, 32>, 2> kPrepared = [] {
  std::array<std::array<T, 32>, 2> prepared{};
  for (std::size_t t = 0; t < 32; ++t) prepared[0][t] = prepared[1][t] = static_cast<T>(t);
  for (auto& p : prepared) {
    p[Code(T::EN)] = T::AN;
    p[Code(T::AL)] = T::R;
  }
  prepared[1][Code(T::WS)] = T::R;
  return prepared;
}();

constexpr T CountedByNeutralRule(T t) noexcept {
  return (t == T::EN || t == T::AN) ? T::R : t;
}

// Resolves the classes of the line's units (the prefix RLE before them) by the rules of the
// right-to-left mode. Each RLE starts a level run; the rules that see where a run starts or
// ends are the mark rule (whose start class R is overridden by the RLE itself), the separator
// rule (an RLE is no number) and the neutral rule, which takes R after a neutral run that ends
// a level run. kAll: every class as the general path
// leaves it; otherwise only as far as the visual text depends on it (which units are Latin or
// left-to-right numbers, which Arabic numbers).
template <bool kAll>
void Resolve(Line& line) {
  T* const cls = line.classes.data();
  const std::size_t n = line.n;
  const bool latin = (line.present & Bit(T::L)) != 0;
  if (!kAll && !latin) {
    // Without Latin letters the visual text depends only on which units are numbers (EN or
    // AN; see kNumberBlocks): a mark is one when the unit before it is, and a common separator
    // between two numbers joins them.
    // A line without numbers is written in reverse, unit by unit.
    if ((line.present & (Bit(T::EN) | Bit(T::AN))) == 0) return;
    if ((line.present & Bit(T::NSM)) != 0) {
      for (std::size_t k = 0; k < n; ++k) {
        if (cls[k] == T::NSM) cls[k] = k > 0 ? cls[k - 1] : T::RLE;
      }
    }
    if ((line.present & Bit(T::CS)) != 0) {
      const auto number = [](T t) { return t == T::AN || t == T::EN; };
      for (std::size_t k = 1; k + 1 < n; ++k) {
        if (cls[k] == T::CS && number(cls[k - 1]) && number(cls[k + 1])) cls[k] = T::AN;
      }
    }
    return;
  }

  // The preparation (an EN becomes AN, a space before R or AL becomes R, reading the class
  // after it as it was), marks (the class before them, the prefix RLE first) and AL to R;
  // selected without a branch on the class, as Latin words, numbers and spaces come without a
  // pattern. One unit behind, the separators: no European number is left, so a common
  // separator between two Arabic numbers joins them and every other separator or terminator is
  // a neutral (a separator changed there is never the unit before the next one, so the
  // classes as prepared decide).
  const auto settled = [](T t, T before, T after) {
    const T separator = (t == T::CS && before == T::AN && after == T::AN) ? T::AN : T::ON;
    return In(t, Bit(T::CS) | Bit(T::ES) | Bit(T::ET)) ? separator : t;
  };
  T previous = T::RLE;
  T beforePrevious = T::RLE;
  for (std::size_t k = 0; k < n; ++k) {
    const T t = cls[k];
    const T next = k + 1 < n ? cls[k + 1] : T::ON;
    const std::size_t beforeR = In(next, Bit(T::R) | Bit(T::AL)) ? 1 : 0;
    T prepared = kPrepared[beforeR][Code(t)];
    prepared = t == T::NSM ? previous : prepared;
    if (k > 0) cls[k - 1] = settled(previous, beforePrevious, prepared);
    beforePrevious = previous;
    previous = prepared;
  }
  cls[n - 1] = settled(previous, beforePrevious, T::ON);

  // The neutral rule: the first unit of each neutral run takes the class around the run
  // (numbers count as R, the prefix RLE before the first unit, R at the end of a level run),
  // or R when the two sides differ.
  for (std::size_t k = 0; k < n;) {
    if (!In(cls[k], kNeutrals)) {
      ++k;
      continue;
    }
    std::size_t f = k + 1;
    while (f < n && In(cls[f], kNeutrals)) ++f;
    const T before = k == 0 ? T::RLE : CountedByNeutralRule(cls[k - 1]);
    const T after = f == n || cls[f] == T::RLE ? T::R : CountedByNeutralRule(cls[f]);
    cls[k] = before == after ? before : T::R;
    k = f + 1;
  }
  if (!latin) return;

  // The Persian rules. An Arabic-number run followed directly by a Latin letter becomes
  // European numbers; a space that follows a Latin letter, with a Latin letter later, becomes
  // Latin (no rule here makes a Latin letter later than where it looks from).
  std::size_t lastLatin = n;
  for (std::size_t k = n; k-- > 0;) {
    if (cls[k] == T::L) {
      lastLatin = k;
      break;
    }
  }
  bool numbers = false;
  for (std::size_t i = 0; i < n;) {
    if (cls[i] == T::AN) {
      std::size_t j = i + 1;
      while (j < n && cls[j] == T::AN) ++j;
      if (j < n && cls[j] == T::L) {
        for (std::size_t q = i; q < j; ++q) cls[q] = T::EN;
      } else {
        numbers = true;
      }
      i = j;
      continue;
    }
    if (cls[i] == T::WS && i > 0 && i + 1 < n && cls[i - 1] == T::L && lastLatin != n &&
        lastLatin > i) {
      cls[i] = T::L;
    }
    ++i;
  }
  if (!numbers) return;

  // An Arabic number in a word (from the space at or before it to the space after it, both
  // included; the prefix and the last unit when there is none) that holds a Latin letter or a
  // European number becomes a European number. Each word is looked at once.
  const char16_t* const units = line.units.data();
  std::size_t wordStart = 0;
  bool wordKnown = false;
  bool wordTurns = false;
  for (std::size_t j = 0; j < n; ++j) {
    if (units[j] == u' ') {
      wordStart = j;
      wordKnown = false;
    }
    if (cls[j] != T::AN) continue;
    if (!wordKnown) {
      std::size_t end = j + 1;
      while (end < n && units[end] != u' ') ++end;
      if (end == n) end = n - 1;
      wordTurns = false;
      for (std::size_t q = wordStart; q <= end && !wordTurns; ++q) {
        wordTurns = cls[q] == T::L || cls[q] == T::EN;
      }
      wordKnown = true;
    }
    if (wordTurns) cls[j] = T::EN;
  }
}

// Which run of the visual pass a resolved class belongs to: left-to-right (L, EN) and Arabic
// numbers (AN) are written as blocks in logical order, everything else one unit at a time from
// the end.
enum Block : std::uint8_t { kSingle = 0, kLeftToRight = 1, kArabicNumber = 2 };

constexpr std::array<std::uint8_t, 32> kBlocks = [] {
  std::array<std::uint8_t, 32> blocks{};
  blocks[static_cast<std::size_t>(T::L)] = kLeftToRight;
  blocks[static_cast<std::size_t>(T::EN)] = kLeftToRight;
  blocks[static_cast<std::size_t>(T::AN)] = kArabicNumber;
  blocks[static_cast<std::size_t>(T::AL)] = kArabicNumber;
  return blocks;
}();

// Calls `emit(k)` for the positions of the visual text, first to last, with the runs of
// `blocks`.
template <typename Emit>
void VisualOrder(const Line& line, const std::array<std::uint8_t, 32>& blocks, Emit&& emit) {
  const T* const cls = line.classes.data();
  for (std::size_t i = line.n; i-- > 0;) {
    const std::uint8_t block = blocks[static_cast<std::size_t>(cls[i])];
    if (block == kSingle) {
      emit(i);
      continue;
    }
    std::size_t first = i;
    while (first > 0 && blocks[static_cast<std::size_t>(cls[first - 1])] == block) --first;
    for (std::size_t k = first; k <= i; ++k) emit(k);
    i = first;
  }
}

// The blocks of classes resolved without Latin letters, where every EN stands for an AN.
constexpr std::array<std::uint8_t, 32> kNumberBlocks = [] {
  std::array<std::uint8_t, 32> blocks{};
  blocks[static_cast<std::size_t>(T::EN)] = kArabicNumber;
  blocks[static_cast<std::size_t>(T::AN)] = kArabicNumber;
  return blocks;
}();

// Calls `emit(k)` for the positions of the visual text, first to last.
template <typename Emit>
void VisualOrder(const Line& line, Emit&& emit) {
  if ((line.present & Bit(T::L)) == 0) {
    VisualOrder(line, kNumberBlocks, emit);
  } else {
    VisualOrder(line, kBlocks, emit);
  }
}

// The unit the visual text shows for shaped unit `c` when mirroring: its mirror glyph (no unit
// is a European number when mirroring comes), a NUL as a space, through the letter
// substitution. One table of deltas (result minus unit, modulo 2^16) in blocks of 128 units,
// blocks without a change sharing block 0, instead of three steps for every unit.
constexpr unsigned kShownShift = 7;
constexpr std::size_t kShownBlock = std::size_t{1} << kShownShift;
constexpr std::size_t kMaxShownBlocks = 32;  // more fail to compile

struct ShownTable {
  std::array<std::uint8_t, (0x10000 >> kShownShift)> index{};
  std::array<std::uint16_t, kMaxShownBlocks * kShownBlock> deltas{};
};

constexpr char16_t MirrorGlyph(char16_t c) noexcept {
  using namespace generated;
  const unsigned block = kMirrorIndex[c >> kMirrorBlockShift];
  return static_cast<char16_t>(
      c +
      kMirrorBlocks[(block << kMirrorBlockShift) | (c & static_cast<unsigned>(kMirrorBlockMask))]);
}

constexpr ShownTable kShown = [] {
  using namespace generated;
  static_assert(kMirrorBlockShift == static_cast<int>(kShownShift));
  // Only the blocks where a mirror glyph or a substitution is found are computed (and NUL's).
  constexpr std::size_t kMirrorBlockCount = std::size(kMirrorBlocks) >> kShownShift;
  std::array<bool, kMirrorBlockCount> mirrors{};
  for (std::size_t k = 0; k < std::size(kMirrorBlocks); ++k) {
    if (kMirrorBlocks[k] != 0) mirrors[k >> kShownShift] = true;
  }
  ShownTable table{};
  std::size_t used = 1;
  for (std::size_t block = 0; block < table.index.size(); ++block) {
    const bool substitutes = letter_substitution_detail::kDeltaTable.index[block] != 0;
    if (block != 0 && !substitutes && !mirrors[kMirrorIndex[block]]) continue;
    std::array<std::uint16_t, kShownBlock> deltas{};
    bool changed = false;
    for (std::size_t k = 0; k < kShownBlock; ++k) {
      const auto c = static_cast<char16_t>((block << kShownShift) | k);
      const char16_t mirrored = MirrorGlyph(c);
      const char16_t shown = SubstituteLetter(mirrored == 0 ? u' ' : mirrored);
      deltas[k] = static_cast<std::uint16_t>(shown - c);
      changed = changed || deltas[k] != 0;
    }
    if (!changed) continue;
    std::size_t same = 1;
    for (; same < used; ++same) {
      bool equal = true;
      for (std::size_t k = 0; k < kShownBlock && equal; ++k) {
        equal = table.deltas[same * kShownBlock + k] == deltas[k];
      }
      if (equal) break;
    }
    if (same == used) {
      for (std::size_t k = 0; k < kShownBlock; ++k)
        table.deltas[used * kShownBlock + k] = deltas[k];
      ++used;
    }
    table.index[block] = static_cast<std::uint8_t>(same);
  }
  return table;
}();

// The unit the visual text shows for shaped unit `c`: mirrored when asked, a NUL as a space,
// through the letter substitution. Inlined: it runs for every unit.
template <bool kMirror>
[[gnu::always_inline]] inline char16_t Shown(char16_t c) noexcept {
  if constexpr (kMirror) {
    const std::size_t block = kShown.index[c >> kShownShift];
    return static_cast<char16_t>(c +
                                 kShown.deltas[(block << kShownShift) | (c & (kShownBlock - 1))]);
  } else {
    return SubstituteLetter(c == 0 ? u' ' : c);
  }
}

// Which directional controls the units may hold: none, RLE alone (the line has no unit of
// class R or L, which RLM and LRM are), or RLE, RLM and LRM (no other control reaches here).
enum class Controls : std::uint8_t { kNone, kRle, kAny };

// 1 when shown unit `c` stays in the visual text, 0 for a directional control. RLE, which
// starts most lines of some subtitles, is tested without a branch; RLM and LRM behind one
// range test that almost every unit fails.
template <Controls kControls>
[[gnu::always_inline]] inline std::size_t Kept(char16_t c) noexcept {
  static_assert((kLRM | 1) == kRLM && kLRM < kRLE);
  if constexpr (kControls == Controls::kRle) {
    return c != kRLE ? 1 : 0;
  } else {
    if (static_cast<unsigned>(c - kLRM) > static_cast<unsigned>(kRLE - kLRM)) return 1;
    return (c | 1) != kRLM && c != kRLE ? 1 : 0;
  }
}

// Writes shown units one after the other, leaving out (kControls) directional controls.
template <bool kMirror, Controls kControls>
struct VisualWriter {
  char16_t* visual;
  std::size_t written = 0;

  [[gnu::always_inline]] void Put(char16_t unit) noexcept {
    const char16_t c = Shown<kMirror>(unit);
    visual[written] = c;
    if constexpr (kControls != Controls::kNone) {
      written += Kept<kControls>(c);
    } else {
      ++written;
    }
  }
};

// Writes the visual text without its directional controls to `visual` and returns its length;
// only RLE, RLM and LRM can be among the units, and neither mirroring nor the substitution
// makes one. `blocks` as in VisualOrder, or null when every unit is written alone (no Latin
// letter, no number): then the units are simply written from the last to the first.
template <bool kMirror, Controls kControls>
std::size_t WriteVisual(const Line& line, const std::array<std::uint8_t, 32>* blocks,
                        char16_t* visual) {
  const char16_t* const units = line.units.data();
  VisualWriter<kMirror, kControls> out{visual};
  if (blocks == nullptr) {
    for (std::size_t i = line.n; i-- > 0;) out.Put(units[i]);
    return out.written;
  }
  const T* const cls = line.classes.data();
  const std::uint8_t* const blockOf = blocks->data();
  for (std::size_t i = line.n; i-- > 0;) {
    const std::uint8_t block = blockOf[static_cast<std::size_t>(cls[i])];
    if (block == kSingle) {
      out.Put(units[i]);
      continue;
    }
    std::size_t first = i;
    while (first > 0 && blockOf[static_cast<std::size_t>(cls[first - 1])] == block) --first;
    for (std::size_t k = first; k <= i; ++k) out.Put(units[k]);
    i = first;
  }
  return out.written;
}

template <bool kMirror>
std::size_t WriteVisual(const Line& line, char16_t* visual) {
  const std::uint32_t present = line.present;
  const std::array<std::uint8_t, 32>* blocks = nullptr;
  if ((present & Bit(T::L)) != 0) {
    blocks = &kBlocks;
  } else if ((present & (Bit(T::EN) | Bit(T::AN))) != 0) {
    blocks = &kNumberBlocks;
  }
  if ((present & (Bit(T::R) | Bit(T::L))) != 0) {
    return WriteVisual<kMirror, Controls::kAny>(line, blocks, visual);
  }
  if ((present & Bit(T::RLE)) != 0) {
    return WriteVisual<kMirror, Controls::kRle>(line, blocks, visual);
  }
  return WriteVisual<kMirror, Controls::kNone>(line, blocks, visual);
}

}  // namespace

bool AppendCommonLineVisual(std::u16string_view paragraph, bool fixMirror, std::u16string& out) {
  Line line;
  if (!PrepareLine(paragraph, line)) return false;
  Resolve<false>(line);
  // Written on the stack and appended once: no unit of the string is written twice.
  std::array<char16_t, kMaxUnits> visual;
  const std::size_t written =
      fixMirror ? WriteVisual<true>(line, visual.data()) : WriteVisual<false>(line, visual.data());
  out.reserve(out.size() + written + 1);
  out.append(visual.data(), written);
  return true;
}

bool CommonLineVisualWithArrays(std::u16string_view paragraph, bool fixMirror,
                                std::u16string& visual, arrint& indexes, arrint& lengths) {
  Line line;
  if (!PrepareLine(paragraph, line)) return false;
  if ((line.present & Bit(T::RLE)) != 0) {
    // An RLE above level 60 is ignored and starts no level run; the text does not depend on
    // it, the index values of neutrals before an RLE do.
    std::size_t embeddings = 0;
    for (std::size_t i = 0; i < line.n; ++i) embeddings += line.classes[i] == T::RLE ? 1 : 0;
    if (embeddings > kMaxEmbeddings) return false;
  }
  Resolve<true>(line);
  const std::size_t n = line.n;
  const std::size_t total = n + 1;  // with the prefix RLE at logical position 0

  // The index value of each logical position: 1 for a unit the visual pass writes alone, the
  // distance from the end otherwise (every char length is 0: each unit stands for one
  // character).
  std::array<std::int32_t, kMaxUnits + 1> values;
  values[0] = 1;
  for (std::size_t k = 0; k < n; ++k) {
    values[k + 1] = In(line.classes[k], kSingleUnitClasses) ? 1 : static_cast<std::int32_t>(n - k);
  }
  // The visual text with its controls, the prefix RLE last.
  std::array<char16_t, kMaxUnits + 1> shown;
  std::size_t q = 0;
  VisualOrder(line, [&](std::size_t k) {
    shown[q++] = fixMirror ? Shown<true>(line.units[k]) : Shown<false>(line.units[k]);
  });
  shown[q++] = kRLE;
  // A control removed at position q of the visual text takes the entry at q of both arrays
  // with it.
  const std::size_t start = visual.size();
  visual.reserve(start + total + 1);
  indexes.assign(total, 0);
  std::size_t kept = 0;
  for (std::size_t p = 0; p < total; ++p) {
    if (IsDirectionalControl(shown[p])) continue;
    visual.push_back(shown[p]);
    indexes[kept++] = values[p];
  }
  indexes.resize(kept);
  lengths.assign(kept, 0);
  return true;
}

bool AppendCommonLineShaped(std::u16string_view paragraph, const OutputStyle& style,
                            std::u16string& out) {
  if (!style.substituteLetters) return false;
  const std::size_t n = paragraph.size();
  const std::size_t start = out.size();
  out.resize(start + n);
  char16_t* const units = out.data() + start;
  std::uint32_t input = 0;
  std::uint32_t classes = 0;
  if (!NormalizeSimply<false>(paragraph, {units, nullptr, nullptr}, input, classes)) {
    out.resize(start);
    return false;
  }
  if (style.digitZero == u'\u0660') {
    ShapeText(units, units, n);
    return true;
  }
  ShapeTextKeepingDigits(units, units, n);
  for (std::size_t i = 0; i < n; ++i) {
    const char16_t c = units[i];
    if (c >= u'0' && c <= u'9') units[i] = static_cast<char16_t>(style.digitZero + (c - u'0'));
  }
  return true;
}

}  // namespace velorin::detail
