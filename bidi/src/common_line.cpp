// SPDX-License-Identifier: MIT
// The common subtitle line's visual text in three walks over buffers on the stack.
#include "common_line.h"

#include <array>
#include <cstddef>
#include <cstdint>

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

// Longer paragraphs take the general path; subtitle lines are far shorter.
constexpr std::size_t kMaxUnits = 256;

// The classes a common line's shaped units may have. With an Arabic letter or number in the
// paragraph, European numbers all become Arabic numbers, no rule creates a European number or
// a Latin letter, a mark takes the class before it, and every class here but the numbers is
// written one unit at a time from the end, so the rules that tell these classes apart do not
// change the visual text.
constexpr std::uint32_t kCommonClasses = Bit(T::AL) | Bit(T::R) | Bit(T::AN) | Bit(T::EN) |
                                         Bit(T::CS) | Bit(T::ES) | Bit(T::ET) | Bit(T::WS) |
                                         Bit(T::ON) | Bit(T::BN) | Bit(T::RLE) | Bit(T::NSM);

// What the normalisation writes for substituted unit `c`, which decomposes or combines, when
// that is one starter; 0xFFFF when it is anything else (several units, a mark, a separated
// presentation form that may get a space before it).
char16_t SingleStarter(char16_t c, CharacterRecord record) noexcept {
  constexpr char16_t kNone = 0xFFFF;
  if (record.Combining() || c >= 0xFB50) return kNone;
  const std::u16string_view d = Data::GetUnicodeDecompositionMappingView(c);
  if (d.size() != 1) return kNone;
  const char16_t u = d[0];
  const CharacterRecord target = CharacterRecord::Of(u);
  if (target.Combining()) return kNone;
  // A tagged mapping is written once as it is, a canonical one expanded further; a canonical
  // mapping onto the character itself stays.
  if (Data::GetUnicodeDecompositionType(c) != UnicodeDecompositionType::none || u == c) return u;
  return target.Decomposes() ? kNone : u;
}

// What the visual text needs to know of a unit besides its shaped form.
enum Kind : std::uint8_t { kOther = 0, kNumber = 1, kCommonSeparator = 2, kMark = 3 };

constexpr std::array<std::uint8_t, 32> kKinds = [] {
  std::array<std::uint8_t, 32> kinds{};
  kinds[static_cast<std::size_t>(T::EN)] = kNumber;
  kinds[static_cast<std::size_t>(T::AN)] = kNumber;
  kinds[static_cast<std::size_t>(T::CS)] = kCommonSeparator;
  kinds[static_cast<std::size_t>(T::NSM)] = kMark;
  return kinds;
}();

}  // namespace

bool AppendCommonLineVisual(std::u16string_view paragraph, bool fixMirror, std::u16string& out) {
  const std::size_t n = paragraph.size();
  if (n == 0 || n > kMaxUnits) return false;
  std::array<char16_t, kMaxUnits> units;  // normalised, then shaped in place
  std::array<ArabicShapeJoiningType, kMaxUnits> types;
  std::array<std::uint8_t, kMaxUnits> kinds;

  // Normalisation: the letter substitution, and the one unit a character decomposes into.
  // Shaping turns letters into presentation forms of the same class (AL) and ASCII digits
  // (EN) into Arabic-Indic ones (AN), so the classes the rules see are known from here: the
  // tests hold the letter forms to that. `textClasses` are the classes the paragraph is
  // checked for Arabic with (those of the substituted units), `classes` those of the units.
  std::uint32_t textClasses = 0;
  std::uint32_t classes = 0;
  // The last unit that decomposed, and its starter: yeh decomposes, and recurs.
  char16_t lastDecomposed = 0;
  char16_t lastStarter = 0;
  CharacterRecord lastStarterRecord = CharacterRecord::Of(0);
  bool marks = false;  // units with a canonical class, whose order is checked below
  for (std::size_t i = 0; i < n; ++i) {
    char16_t c = SubstituteLetter(paragraph[i]);
    CharacterRecord record = CharacterRecord::Of(c);
    textClasses |= Bit(record.BidiClass());
    if (record.Decomposes() || record.Combining()) {
      if (record.Combining()) {
        // A mark stands for itself.
        if (record.Decomposes() || c >= 0xFB50) return false;
        marks = true;
      } else {
        if (c != lastDecomposed) {
          const char16_t starter = SingleStarter(c, record);
          if (starter == 0xFFFF) return false;
          lastDecomposed = c;
          lastStarter = starter;
          lastStarterRecord = CharacterRecord::Of(starter);
        }
        c = lastStarter;
        record = lastStarterRecord;
      }
    }
    units[i] = c;
    types[i] = record.JoiningType();
    kinds[i] = kKinds[static_cast<std::size_t>(record.BidiClass())];
    classes |= Bit(record.BidiClass());
  }
  // Shaping applies only with an Arabic letter or number, and the rules above need one.
  if ((textClasses & (Bit(T::AL) | Bit(T::AN))) == 0) return false;
  if ((classes & ~kCommonClasses) != 0) return false;
  if (marks) {
    // Each run of marks must be in canonical order already (the normalisation would sort it).
    UnicodeCanonicalClass last = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const UnicodeCanonicalClass markClass = Data::GetUnicodeCanonicalClass(units[i]);
      if (markClass != 0 && markClass < last) return false;
      last = markClass;
    }
  }
  if ((classes & Bit(T::NSM)) != 0) {
    // A mark (NSM) takes the class of the unit before it, the start counting as R.
    for (std::size_t i = 0; i < n; ++i) {
      if (kinds[i] == kMark) kinds[i] = i > 0 ? kinds[i - 1] : std::uint8_t{kOther};
    }
  }
  ShapeText(units.data(), types.data(), units.data(), n);

  // A common separator between two numbers joins them (never the first or the last unit).
  if ((classes & Bit(T::CS)) != 0) {
    for (std::size_t i = 1; i + 1 < n; ++i) {
      if (kinds[i] == kCommonSeparator && kinds[i - 1] == kNumber && kinds[i + 1] == kNumber) {
        kinds[i] = kNumber;
      }
    }
  }

  // From the last unit back: number runs in logical order, every other unit on its own.
  const std::size_t start = out.size();
  out.reserve(start + n + 1);
  out.resize(start + n);
  char16_t* const visual = out.data() + start;
  std::size_t written = 0;
  // Directional controls are left out. Only RLE and RLM (class R) can be among the units:
  // neither mirroring nor the substitution makes one.
  const auto write = [&]<bool kMirror, bool kControls>() {
    const auto emit = [&](char16_t c) {
      if constexpr (kMirror) c = BidiCharacterMirrorResolver::GetBidiCharacterMirror(c);
      // A NUL is written as a space.
      c = SubstituteLetter(c == 0 ? u' ' : c);
      visual[written] = c;
      if constexpr (kControls) {
        written += IsDirectionalControl(c) ? 0 : 1;
      } else {
        ++written;
      }
    };
    for (std::size_t i = n; i-- > 0;) {
      if (kinds[i] != kNumber) {
        emit(units[i]);
        continue;
      }
      std::size_t first = i;
      while (first > 0 && kinds[first - 1] == kNumber) --first;
      for (std::size_t k = first; k <= i; ++k) emit(units[k]);
      i = first;
    }
  };
  const bool controls = (classes & (Bit(T::RLE) | Bit(T::R))) != 0;
  if (fixMirror) {
    controls ? write.operator()<true, true>() : write.operator()<true, false>();
  } else {
    controls ? write.operator()<false, true>() : write.operator()<false, false>();
  }
  out.resize(start + written);
  return true;
}

}  // namespace velorin::detail
