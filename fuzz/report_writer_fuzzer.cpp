// SPDX-License-Identifier: MIT
// Fuzz target: the JSON report's strings.
//
// A file name is any bytes. Written as a JSON string and read back by a reader of its own here,
// it must give the name exactly where the name is valid UTF-8, and otherwise the name with each
// byte that is no part of a valid UTF-8 character read as U+FFFD (the report's documented rule).
// The literal holds no raw control character, so one object stays one line.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "json_report.h"

namespace {

using velorin::fuzz::Require;

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The code point of the well-formed UTF-8 sequence at `at` and its length, or length 0
// (the table of well-formed sequences of the Unicode standard, written out by ranges).
std::size_t WellFormed(std::string_view s, std::size_t at) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[at + i]); };
  const auto in = [](unsigned char v, unsigned char lo, unsigned char hi) {
    return v >= lo && v <= hi;
  };
  const std::size_t left = s.size() - at;
  const unsigned char lead = b(0);
  if (lead <= 0x7F) return 1;
  if (in(lead, 0xC2, 0xDF)) return left >= 2 && in(b(1), 0x80, 0xBF) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (left < 3) return 0;
    const unsigned char lo = lead == 0xE0 ? 0xA0 : 0x80, hi = lead == 0xED ? 0x9F : 0xBF;
    return in(b(1), lo, hi) && in(b(2), 0x80, 0xBF) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (left < 4) return 0;
    const unsigned char lo = lead == 0xF0 ? 0x90 : 0x80, hi = lead == 0xF4 ? 0x8F : 0xBF;
    return in(b(1), lo, hi) && in(b(2), 0x80, 0xBF) && in(b(3), 0x80, 0xBF) ? 4 : 0;
  }
  return 0;
}

// What the report promises to write for `name`: its valid characters, and U+FFFD for every other
// byte.
std::string Expected(std::string_view name) {
  std::string out;
  for (std::size_t i = 0; i < name.size();) {
    const std::size_t length = WellFormed(name, i);
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      ++i;
    } else {
      out.append(name.substr(i, length));
      i += length;
    }
  }
  return out;
}

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A JSON string literal read back, or nullopt when it is not one.
std::optional<std::string> ReadJsonString(std::string_view json) {
  if (json.size() < 2 || json.front() != '"' || json.back() != '"') return std::nullopt;
  std::string out;
  for (std::size_t i = 1; i + 1 < json.size(); ++i) {
    const char c = json[i];
    if (static_cast<unsigned char>(c) < 0x20 || c == '"') return std::nullopt;
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++i + 1 >= json.size()) return std::nullopt;
    switch (json[i]) {
      case '"':
        out += '"';
        break;
      case '\\':
        out += '\\';
        break;
      case '/':
        out += '/';
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'u': {
        const auto unit = [&](std::size_t at) -> long {
          if (at + 4 >= json.size()) return -1;
          long v = 0;
          for (std::size_t k = 0; k < 4; ++k) {
            const int h = Hex(json[at + k]);
            if (h < 0) return -1;
            v = v * 16 + h;
          }
          return v;
        };
        long c1 = unit(i + 1);
        if (c1 < 0) return std::nullopt;
        i += 4;
        char32_t code = static_cast<char32_t>(c1);
        if (c1 >= 0xD800 && c1 <= 0xDBFF) {
          if (i + 2 >= json.size() || json[i + 1] != '\\' || json[i + 2] != 'u')
            return std::nullopt;
          const long c2 = unit(i + 3);
          if (c2 < 0xDC00 || c2 > 0xDFFF) return std::nullopt;
          i += 6;
          code = 0x10000 + ((c1 - 0xD800) << 10) + (c2 - 0xDC00);
        } else if (c1 >= 0xDC00 && c1 <= 0xDFFF) {
          return std::nullopt;
        }
        AppendUtf8(code, out);
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string name(reinterpret_cast<const char*>(data), size);
  const std::string json = velorin::cli::JsonString(name);
  const std::optional<std::string> read = ReadJsonString(json);
  Require(read.has_value(), "not a JSON string literal", json);
  Require(*read == Expected(name), "a name that does not come back from its JSON string", json);
  return 0;
}
