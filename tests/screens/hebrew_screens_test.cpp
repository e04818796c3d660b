// SPDX-License-Identifier: MIT
// Hebrew lines, with Latin words and numbers, written for every target and drawn on the screens
// each target is for: they draw as the plain line does on a right-to-left renderer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_models.h"
#include "velorin/subtitle/convert_options.h"
#include "velorin/subtitle/target_line.h"
#include "velorin/subtitle/utf.h"

namespace velorin {
namespace {

using testing::Drawn;
using testing::DrawnAlike;
using testing::Screen;
using testing::ScreensOf;

TEST(HebrewScreens, EveryTargetDrawsAsThePlainLineOnItsScreens) {
  const std::u16string lines[] = {
      u"שלום, מה שלומך?",
      u"- תן לי את המפתח!",
      u"אני לא יודע...",
      u"המכונית של דני עומדת ברחוב 12.",
      u"הפגישה בשעה 10:30 אצל Google.",
      u"(בצחוק) בסדר.",
      u"<i>הוא אמר: שלום!</i>",
      u"{\\an8}- כן, המפקד.",
  };
  int drawn = 0;
  for (const std::u16string& plain : lines) {
    const std::u16string wanted = Drawn(plain, Screen::kRightToLeft);
    for (const auto& [target, name] : kTargetNames) {
      ConvertOptions options;
      options.target = target;
      bool exact = true;
      std::u16string written;
      AppendTargetTextLine(plain, options, written, &exact);
      if (!exact) continue;  // arranged by the simple move only, as the Persian lines are
      for (const Screen screen : ScreensOf(target)) {
        EXPECT_TRUE(DrawnAlike(Drawn(written, screen), wanted))
            << EncodeUtf8(plain) << " for " << name << " on "
            << testing::kScreens[int(screen)].name;
        ++drawn;
      }
    }
  }
  EXPECT_GT(drawn, 40);
}

}  // namespace
}  // namespace velorin
