// SPDX-License-Identifier: MIT
// Urdu and Sorani Kurdish lines for screens without right-to-left support: letters with
// presentation forms are shaped, letters without them stay whole, no letter is lost or changed,
// and no letter is drawn joining a neighbour that does not join back.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "velorin/subtitle/convert_text.h"
#include "velorin/subtitle/utf.h"
#include "velorin/unicode_data/arabic_shaping_resolver.h"

namespace velorin {
namespace {

// How letter `typed` is drawn as `drawn`: in one of its presentation forms, or whole (alone).
enum class Drawn { kWhole, kInitial, kMedial, kFinal, kIsolated, kOther };

Drawn DrawnAs(char16_t typed, char16_t drawn) {
  using Shaping = UnicodeArabicShapingResolver;
  const std::pair<ArabicLetterForm, Drawn> forms[] = {
      {ArabicLetterForm::Initial, Drawn::kInitial},
      {ArabicLetterForm::Medial, Drawn::kMedial},
      {ArabicLetterForm::Final, Drawn::kFinal},
      {ArabicLetterForm::Isolated, Drawn::kIsolated}};
  for (const auto& [form, kind] : forms) {
    const char16_t shaped = Shaping::GetArabicCharacterByLetterForm(typed, form);
    if (shaped != typed && shaped == drawn) return kind;
  }
  return drawn == typed ? Drawn::kWhole : Drawn::kOther;
}

bool JoinsNext(Drawn d) {
  return d == Drawn::kInitial || d == Drawn::kMedial;
}
bool JoinsPrevious(Drawn d) {
  return d == Drawn::kMedial || d == Drawn::kFinal;
}

TEST(MoreLetters, UrduAndSoraniLinesKeepEveryLetterAndJoinRight) {
  const std::u16string lines[] = {
      u"یہ میرا گھر ہے",                // Urdu: heh goal, heh doachashmee, yeh barree
      u"آپ کیسے ہیں؟",                  // Urdu: question
      u"ہم نے ٹوپی لی اور ڈبہ ڈھونڈا",  // tteh, ddal, noon ghunna-free
      u"بڑا مسئلہ نہیں ہوا",            // rreh, yeh with hamza
      u"وہ آئے اور چلے گئے",            // yeh barree with hamza context
      u"ئەمە ماڵی منە",                 // Sorani: ae, lam with small v
      u"ڕێگاکە دوورە",                  // reh with small v, yeh with small v
      u"کوردستان و ۆ ۋ",                // oe, ve
      u"نۆ ساڵ لە شاری هەولێر",         // oe, lam with small v, yeh with small v
  };
  ConvertOptions options;
  options.letters = LetterStyle::kArabic;  // the letters as typed
  for (const std::u16string& line : lines) {
    const std::u16string visual = ConvertText(line, options);
    const std::u16string logical(visual.rbegin(), visual.rend());
    const std::string shown = EncodeUtf8(line);
    // No letter dropped, none changed: each is drawn in one of its own forms, or whole.
    ASSERT_EQ(logical.size(), line.size()) << shown;
    std::vector<Drawn> drawn;
    for (std::size_t i = 0; i < line.size(); ++i) {
      drawn.push_back(DrawnAs(line[i], logical[i]));
      EXPECT_NE(drawn.back(), Drawn::kOther) << shown << " at " << i;
      // A letter Unicode gives forms to is drawn in one of them.
      const bool hasForms = UnicodeArabicShapingResolver::GetArabicCharacterByLetterForm(
                                line[i], ArabicLetterForm::Isolated) != line[i];
      if (hasForms) {
        EXPECT_NE(drawn.back(), Drawn::kWhole) << shown << " at " << i;
      }
    }
    // Every join drawn is drawn on both sides.
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
      EXPECT_EQ(JoinsNext(drawn[i]), JoinsPrevious(drawn[i + 1]))
          << shown << " at " << i << ": U+" << std::hex << int(logical[i]) << " U+"
          << int(logical[i + 1]);
    }
  }
}

}  // namespace
}  // namespace velorin
