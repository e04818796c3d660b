// SPDX-License-Identifier: MIT
// The C interface against the conversion it wraps: the same bytes, failures as codes and kinds,
// options from a caller whose header knew fewer fields, and calls from many threads at once.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "velorin.h"
#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/option_names.h"
#include "velorin/subtitle/text_line.h"
#include "velorin/subtitle/unconvert_subtitle.h"
#include "velorin/subtitle/utf.h"

namespace {

// Runs the C functions on small subtitles held in memory and compares what comes back with the C++
// conversion of the same input, or with fixed codes and kinds. Convert turns the raw
// out-parameters of a call into an owning Call and releases the C allocations, so tests can
// compare plain values. Tests that call the C functions directly release each result themselves
// with velorin_free. Options go through velorin_options_init before fields are set, except where a
// smaller struct is built by hand to stand for an older caller.
const std::string kSubtitle =
    "1\r\n00:00:01,000 --> 00:00:02,500\r\n<i>سلام، حالت چطوره؟</i>\r\n\r\n"
    "2\r\n00:00:03,000 --> 00:00:04,000\r\n{\\an8}ساعت 10 میام (نه 11).\r\n\r\n";

// Owned copies of one call's results, still valid once the C buffers are gone. An empty kind means
// that no error object came back.
struct Call {
  velorin_status status = VELORIN_OK;
  std::string bytes;
  std::string kind;
};

// Takes a pointer so that a test can pass a struct laid out differently from velorin_options; the
// reference overload forwards here.
Call Convert(const std::string& source, const velorin_options* options) {
  void* out = nullptr;
  size_t size = 0;
  velorin_error* error = nullptr;
  Call call;
  call.status =
      velorin_convert(source.data(), source.size(), options, "film.srt", &out, &size, &error);
  // Both pointers start null, so a null here means the call produced nothing. The copies must be
  // made before the two frees below.
  if (out != nullptr) call.bytes.assign(static_cast<const char*>(out), size);
  if (error != nullptr) call.kind = error->kind;
  // A pointer that is still null is passed on as well, so this relies on velorin_free accepting
  // null.
  velorin_free(out);
  velorin_free(error);
  return call;
}

Call Convert(const std::string& source, const velorin_options& options) {
  return Convert(source, &options);
}

TEST(VelorinC, GivesTheConversionsBytes) {
  struct Case {
    const char* mode;
    const char* digits;
    const char* letters;
  };
  // Null leaves an option unnamed, so the first case compares the defaults of the two interfaces
  // and the last names a mode and digits but no letters.
  const Case cases[] = {{nullptr, nullptr, nullptr},
                        {"shape", "persian", "arabic"},
                        {"reverse", nullptr, nullptr},
                        {"full", "keep", nullptr}};
  for (const Case& c : cases) {
    velorin_options options;
    velorin_options_init(&options);
    options.mode = c.mode;
    options.digits = c.digits;
    options.letters = c.letters;
    velorin::OptionNames names;
    // Null is skipped so that names keeps its own default, while the C struct above receives the
    // null itself.
    if (c.mode) names.mode = c.mode;
    if (c.digits) names.digits = c.digits;
    if (c.letters) names.letters = c.letters;
    const velorin::ConvertOptions expected = velorin::OptionsNamed(names);

    const Call call = Convert(kSubtitle, options);
    ASSERT_EQ(call.status, VELORIN_OK) << call.kind;
    // The file name must be the one Convert passes, or the two sides would not get the same input.
    EXPECT_EQ(call.bytes, velorin::ConvertSubtitleBytes(kSubtitle, expected, "film.srt"));

    const std::string line = "من iPhone 12 دارم.";
    char* out = nullptr;
    size_t size = 0;
    ASSERT_EQ(velorin_convert_line(line.data(), line.size(), &options, &out, &size, nullptr),
              VELORIN_OK);
    // The UTF-16 literal repeats the text of line and has to be changed together with it.
    EXPECT_EQ(std::string(out, size),
              velorin::EncodeUtf8(velorin::ConvertTextLine(u"من iPhone 12 دارم.", expected)));
    // The terminator sits at index size, so the reported size does not count it.
    EXPECT_EQ(out[size], '\0');
    velorin_free(out);
  }
}

TEST(VelorinC, TurnsBackAndDetects) {
  velorin_options options;
  velorin_options_init(&options);
  const Call converted = Convert(kSubtitle, options);
  ASSERT_EQ(converted.status, VELORIN_OK);

  velorin_detection* found = nullptr;
  ASSERT_EQ(
      velorin_detect(converted.bytes.data(), converted.bytes.size(), nullptr, &found, nullptr),
      VELORIN_OK);
  EXPECT_EQ(found->converted, 1);
  EXPECT_STREQ(found->mode, "full");
  // Each of the two cues holds one line in Arabic script, hence 2.
  EXPECT_EQ(found->arabic_lines, 2u);
  EXPECT_STREQ(found->letters, "persian");
  velorin_free(found);

  // Hebrew converted for TVs: found converted, with no letter style.
  const Call hebrew =
      Convert("1\r\n00:00:01,000 --> 00:00:02,000\r\nשלום, מה שלומך?\r\nהם הולכים לים מחר.\r\n\r\n",
              options);
  ASSERT_EQ(hebrew.status, VELORIN_OK);
  ASSERT_EQ(velorin_detect(hebrew.bytes.data(), hebrew.bytes.size(), nullptr, &found, nullptr),
            VELORIN_OK);
  EXPECT_EQ(found->converted, 1);
  EXPECT_STREQ(found->letters, "none");
  velorin_free(found);

  void* out = nullptr;
  size_t size = 0;
  ASSERT_EQ(velorin_unconvert(converted.bytes.data(), converted.bytes.size(), &options, nullptr,
                              &out, &size, nullptr),
            VELORIN_OK);
  // The C call was given a null name and this one "subtitle"; the bytes must agree all the same.
  EXPECT_EQ(std::string(static_cast<const char*>(out), size),
            velorin::UnconvertSubtitleBytes(converted.bytes, {}, false, "subtitle"));
  velorin_free(out);
}

TEST(VelorinC, FailuresAreCodesWithTheirKind) {
  velorin_options options;
  velorin_options_init(&options);
  const Call converted = Convert(kSubtitle, options);

  struct Case {
    std::string source;
    const char* letters;
    const char* target;
    int force;
    velorin_status status;
    const char* kind;
  };
  // The first case feeds in text that is already converted. The two option cases use a good
  // subtitle, so only the unknown name can make them fail.
  const Case cases[] = {
      {converted.bytes, nullptr, nullptr, 0, VELORIN_ERROR_CONTENT, "already-converted"},
      {"just words, no cue", nullptr, nullptr, 0, VELORIN_ERROR_CONTENT, "no-cue"},
      {kSubtitle, "klingon", nullptr, 0, VELORIN_ERROR_OPTIONS, "options"},
      {kSubtitle, nullptr, "hologram", 0, VELORIN_ERROR_OPTIONS, "options"},
  };
  for (const Case& c : cases) {
    // The struct is shared by the rounds, so all three fields are set each time and nothing
    // carries over from the case before.
    options.letters = c.letters;
    options.target = c.target;
    options.force = c.force;
    const Call call = Convert(c.source, options);
    EXPECT_EQ(call.status, c.status) << c.kind;
    EXPECT_EQ(call.kind, c.kind);
    EXPECT_TRUE(call.bytes.empty());
  }
  // The last case left target at "hologram", which would make the calls below fail on options.
  options = {};
  velorin_options_init(&options);
  options.force = 1;  // converted again on purpose
  EXPECT_EQ(Convert(converted.bytes, options).status, VELORIN_OK);

  // Turning back ordinary text is refused unless forced.
  void* out = nullptr;
  size_t size = 0;
  velorin_error* error = nullptr;
  options.force = 0;
  EXPECT_EQ(
      velorin_unconvert(kSubtitle.data(), kSubtitle.size(), &options, nullptr, &out, &size, &error),
      VELORIN_ERROR_CONTENT);
  ASSERT_NE(error, nullptr);
  EXPECT_STREQ(error->kind, "not-converted");
  EXPECT_NE(std::strstr(error->message, "not a converted subtitle"), nullptr) << error->message;
  // Still null after the failure, so only the error has to be freed.
  EXPECT_EQ(out, nullptr);
  velorin_free(error);

  // Bad pointers are refused, never followed.
  EXPECT_EQ(velorin_convert(nullptr, 5, &options, nullptr, &out, &size, nullptr),
            VELORIN_ERROR_OPTIONS);
  // There is nowhere to put the result here, and that counts as an option error although the text
  // is fine.
  EXPECT_EQ(velorin_convert_line("x", 1, &options, nullptr, &size, nullptr), VELORIN_ERROR_OPTIONS);
  // The byte 0xFF never occurs in UTF-8, so with usable pointers the failure is one of content.
  EXPECT_EQ(
      velorin_convert_line("\xFF", 1, &options, reinterpret_cast<char**>(&out), &size, nullptr),
      VELORIN_ERROR_CONTENT);
}

// A program built against an older header passes a smaller struct: the fields it did not know
// take their defaults, whatever lies beyond its end.
TEST(VelorinC, OptionsOfAnOlderHeader) {
  // Stands for the start of velorin_options, so the order and types of its fields must match the
  // real struct.
  struct Older {
    size_t size;
    const char* target;
    const char* mode;
  };
  struct Padded {
    Older older;
    const char* garbage[16];
  } given{};
  given.older.size = sizeof(Older);
  given.older.mode = "reverse";
  // "klingon" is refused as a letters name, so reading past older.size as if it held options would
  // show up as a failed call.
  for (auto& g : given.garbage) g = "klingon";
  velorin_options newer;
  velorin_options_init(&newer);
  newer.mode = "reverse";
  const Call call = Convert(kSubtitle, reinterpret_cast<const velorin_options*>(&given));
  ASSERT_EQ(call.status, VELORIN_OK) << call.kind;
  EXPECT_EQ(call.bytes, Convert(kSubtitle, newer).bytes);
}

TEST(VelorinC, ManyThreadsAtOnce) {
  velorin_options options;
  velorin_options_init(&options);
  const std::string expected = Convert(kSubtitle, options).bytes;
  std::vector<std::thread> threads;
  // One int per thread lets each write its own element without a lock; the packed bits of a
  // vector<bool> would not allow that.
  std::vector<int> same(8, 0);
  for (int t = 0; t < 8; ++t) {
    // t is captured by value because the loop goes on changing it; the rest is shared by reference
    // and outlives the threads, which are joined below.
    threads.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i) same[t] += Convert(kSubtitle, options).bytes == expected;
    });
  }
  // Joining comes before the counts are read, as it makes the threads' writes visible here.
  for (std::thread& thread : threads) thread.join();
  for (int count : same) EXPECT_EQ(count, 200);
}

}  // namespace
