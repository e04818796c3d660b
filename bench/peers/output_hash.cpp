// SPDX-License-Identifier: MIT
// One FNV-1a 64 hash over everything the engine writes for the benchmark corpus, the subtitle
// files of the corpus folder and a fixed set of seeded random texts. Run it before and after a
// speed change: equal hashes mean not a single output byte moved. Not part of the product.
#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "text_generator.h"
#include "velorin/bidi/nbidi.h"
#include "velorin/bidi/paragraph.h"
#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/utf.h"

namespace {

class Fnv1a {
 public:
  void Bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      hash_ ^= p[i];
      hash_ *= 0x100000001B3ULL;
    }
  }
  void Value(std::uint64_t v) { Bytes(&v, sizeof v); }
  // Each piece is preceded by its length, so that moving a byte between pieces changes the hash.
  void Text(std::u16string_view s) {
    Value(s.size());
    Bytes(s.data(), s.size() * sizeof(char16_t));
  }
  void Bytes(std::string_view s) {
    Value(s.size());
    Bytes(s.data(), s.size());
  }
  void Array(const velorin::arrint& a) {
    Value(a.size());
    Bytes(a.data(), a.size() * sizeof(std::int32_t));
  }
  std::uint64_t Get() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

std::string CorpusDir() {
  const char* env = std::getenv("VELORIN_CORPUS_DIR");
  return env ? env : VELORIN_DEFAULT_CORPUS_DIR;
}

std::vector<std::u16string> ReadLines(const std::string& path) {
  std::vector<std::u16string> lines;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::u16string text;
    if (line.empty() || velorin::DecodeUtf8(line, text) != std::string_view::npos) continue;
    lines.push_back(std::move(text));
  }
  return lines;
}

// The ten-argument form with the arrays, the eleven-argument form with the concatenated
// arrays, and the paragraph object's own results.
void HashText(Fnv1a& h, std::u16string_view text) {
  using velorin::NBidi;
  h.Text(NBidi::LogicalToVisual(text, true, true, false, false, true, false));
  struct Flags {
    bool shaping, force, ltr, kamel, mirror, word, oneChar;
  };
  static constexpr Flags kFlags[] = {
      {true, true, false, false, true, false, false},
      {true, true, true, false, true, false, false},
      {true, true, false, false, true, true, false},
      {true, true, false, false, true, false, true},
      {false, true, false, false, true, false, false},
      {true, true, false, false, false, false, false},
      {true, false, false, true, true, true, true},
      {true, true, true, true, false, false, false},
      {true, true, false, true, true, false, false},
  };
  for (const Flags& f : kFlags) {
    velorin::arrint indexes{-7};
    velorin::arrint lengths{-9};
    h.Text(NBidi::LogicalToVisual(text, f.shaping, f.force, f.ltr, f.kamel, f.mirror, f.word,
                                  indexes, lengths, f.oneChar));
    h.Array(indexes);
    h.Array(lengths);
  }
  {
    velorin::arrint indexes;
    velorin::arrint lengths;
    h.Text(NBidi::LogicalToVisual(text, indexes, lengths, true, true, false, false, true, true));
    h.Array(indexes);
    h.Array(lengths);
  }
  h.Text(NBidi::PerformArabicShaping(text));

  const velorin::TParagraph p(text, true, true, false, false, true, false, false);
  h.Text(p.BidiText());
  h.Text(p.TextIsolated());
  h.Value(p.EmbeddingLevel());
  for (const velorin::CharData& d : p.TextData()) {
    h.Value(d._char);
    h.Value(static_cast<std::uint64_t>(d.BidiCharType));
    h.Value(d.prevLevel);
    h.Value(static_cast<std::uint32_t>(d._idx));
  }
}

}  // namespace

int main() {
  const std::string dir = CorpusDir();
  const auto lines = ReadLines(dir + "/lines-fa-sample.txt");
  if (lines.empty()) {
    std::fprintf(stderr, "no corpus at %s/lines-fa-sample.txt\n", dir.c_str());
    return 1;
  }

  Fnv1a h;
  for (const auto& line : lines) HashText(h, line);

  // Subtitle files in name order, so that the hash does not depend on the directory order.
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() == ".srt") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  constexpr velorin::ConvertOptions kModes[] = {{true, false}, {false, false}, {false, true}};
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const auto& mode : kModes) {
      h.Bytes(velorin::ConvertSubtitleBytes(bytes, mode, file.filename().string()));
    }
  }

  for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
    velorin::testing::TextGenerator gen(seed);
    HashText(h, gen.Text(1 + seed % 40, seed % 3 == 0));
    HashText(h, gen.DenseText(1 + seed % 60));
  }

  std::printf("%016" PRIx64 "  (%zu lines, %zu subtitle files, 4000 random texts)\n", h.Get(),
              lines.size(), files.size());
}
