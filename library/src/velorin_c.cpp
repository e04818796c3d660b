// SPDX-License-Identifier: MIT
// The C interface: options by name in, the command line's bytes out, every failure caught at the
// border and handed over as a velorin_error. Each result is one malloc'd block, so that
// velorin_free is free().
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "velorin.h"
#include "velorin/subtitle/convert_subtitle.h"
#include "velorin/subtitle/failure.h"
#include "velorin/subtitle/option_names.h"
#include "velorin/subtitle/script_letters.h"
#include "velorin/subtitle/target_line.h"
#include "velorin/subtitle/unconvert_subtitle.h"
#include "velorin/subtitle/utf.h"
#include "velorin/unicode_data/unicode_version.h"

namespace {

using velorin::ConversionFailure;

// An error for the caller, or none when the caller did not ask for one.
class ErrorSink {
 public:
  // Clears the caller's pointer before any work, so after a success, or a failure whose error
  // could not be allocated, it reads as null instead of a stale value.
  explicit ErrorSink(velorin_error** error) : error_(error) {
    if (error_ != nullptr) *error_ = nullptr;
  }

  // Builds the error and hands the status back, so callers can report and return in one statement.
  // The texts are copied, so views into a dying exception or a temporary string are fine. A
  // position of 0 also stands for failures that have no place in the input.
  velorin_status Set(velorin_status status, std::string_view kind, std::string_view message,
                     std::size_t position = 0) {
    if (error_ == nullptr) return status;
    // One block: the struct, then the kind and the message, each with its NUL.
    const std::size_t size = sizeof(velorin_error) + kind.size() + 1 + message.size() + 1;
    void* block = std::malloc(size);
    // With no memory for the error the status alone goes back and the caller's pointer stays null,
    // so a failed status does not promise an error object.
    if (block == nullptr) return status;
    auto* error = static_cast<velorin_error*>(block);
    // The characters start right behind the struct, which they may since char needs no alignment.
    // For "memory" and "Out of memory" the tail is 6 + 1 + 13 + 1 = 21 bytes, with the message 7
    // bytes into it.
    char* text = static_cast<char*>(block) + sizeof(velorin_error);
    std::memcpy(text, kind.data(), kind.size());
    text[kind.size()] = '\0';
    char* message_text = text + kind.size() + 1;
    std::memcpy(message_text, message.data(), message.size());
    message_text[message.size()] = '\0';
    *error = velorin_error{status, text, message_text, position};
    *error_ = error;
    return status;
  }

 private:
  velorin_error** error_;
};

// The fields of the caller's options that its header knew, over the defaults.
velorin_options Known(const velorin_options* given) {
  velorin_options options;
  // Defaults go in first, so any field the copy below does not reach keeps its default.
  velorin_options_init(&options);
  if (given == nullptr) return options;
  // The smaller of the two sizes bounds the copy: a caller with a shorter struct is not read past
  // its end, and one with a longer struct cannot overrun ours.
  const std::size_t size = given->size < sizeof options ? given->size : sizeof options;
  // Copies only what follows the size field, which therefore has to stay the first member. With an
  // 8-byte size field, a given size of 24 copies 16 bytes; a given size of 8 or less copies
  // nothing and leaves pure defaults.
  if (size > sizeof options.size) {
    std::memcpy(reinterpret_cast<char*>(&options) + sizeof options.size,
                reinterpret_cast<const char*>(given) + sizeof options.size,
                size - sizeof options.size);
  }
  options.size = sizeof options;
  return options;
}

// A null name means "not chosen" and leaves the default of OptionNames in place. The names are not
// checked here; OptionsNamed receives them next.
velorin::OptionNames NamesOf(const velorin_options& o) {
  velorin::OptionNames names;
  if (o.mode != nullptr) names.mode = o.mode;
  if (o.encoding != nullptr) names.encoding = o.encoding;
  if (o.letters != nullptr) names.letters = o.letters;
  if (o.digits != nullptr) names.digits = o.digits;
  if (o.lam_alef != nullptr) names.lamAlef = o.lam_alef;
  if (o.target != nullptr) names.target = o.target;
  if (o.from != nullptr) names.from = o.from;
  return names;
}

// Hands `bytes` over as a malloc'd block the caller owns. The NUL added at the end is not counted
// in `out_size`; UTF-16 output can hold zero bytes of its own, so the size, not the first NUL,
// gives the length. When memory runs out, `*out` keeps the null its caller stored.
template <typename Result>
velorin_status Copy(std::string_view bytes, Result** out, std::size_t* out_size, ErrorSink& sink) {
  char* block = static_cast<char*>(std::malloc(bytes.size() + 1));
  if (block == nullptr) return sink.Set(VELORIN_ERROR_MEMORY, "memory", "Out of memory");
  std::memcpy(block, bytes.data(), bytes.size());
  block[bytes.size()] = '\0';
  *out = reinterpret_cast<Result*>(block);
  if (out_size != nullptr) *out_size = bytes.size();
  return VELORIN_OK;
}

// Runs `work`, turning every exception into the caller's error.
template <typename Work>
velorin_status Guarded(ErrorSink& sink, Work&& work) {
  // An exception must not leave through the C functions, whose callers cannot catch it. The
  // handlers for bad_alloc and invalid_argument have to stand before the one for std::exception,
  // their base class, or they would be reported as internal failures.
  try {
    return work();
  } catch (const ConversionFailure& e) {
    return sink.Set(VELORIN_ERROR_CONTENT, velorin::FailureKindName(e.failure().kind), e.what(),
                    e.failure().position);
  } catch (const velorin::OptionNameError& e) {
    return sink.Set(VELORIN_ERROR_OPTIONS, "options", e.what());
  } catch (const std::bad_alloc&) {
    return sink.Set(VELORIN_ERROR_MEMORY, "memory", "Out of memory");
  } catch (const std::invalid_argument& e) {
    return sink.Set(VELORIN_ERROR_CONTENT, "invalid-text", e.what());
  } catch (const std::exception& e) {
    return sink.Set(VELORIN_ERROR_INTERNAL, "internal", e.what());
  } catch (...) {
    return sink.Set(VELORIN_ERROR_INTERNAL, "internal", "An unknown failure");
  }
}

// Gives failures a name to show when the caller passes null. An empty name is kept as it is; any
// other has to end in a NUL, since its length is measured.
std::string_view NameOrFile(const char* name) {
  return name != nullptr ? std::string_view(name) : std::string_view("subtitle");
}

}  // namespace

extern "C" {

// Resets every field, so callers run it before setting their choices, not after. The size it
// records is what Known later uses to tell how much of the struct it may read.
void velorin_options_init(velorin_options* options) {
  if (options == nullptr) return;
  *options = velorin_options{};
  options->size = sizeof(velorin_options);
}

velorin_status velorin_convert_line(const char* text, size_t size, const velorin_options* options,
                                    char** out, size_t* out_size, velorin_error** error) {
  ErrorSink sink(error);
  // Null text with size 0 is accepted as an empty line, while null text with size 5 is refused.
  // `out` is checked here because the next statement writes through it.
  if ((text == nullptr && size > 0) || out == nullptr) {
    return sink.Set(VELORIN_ERROR_OPTIONS, "options", "No text or no place for the result");
  }
  *out = nullptr;
  // All that may throw happens inside this lambda, including building the message strings; what it
  // returns becomes the function's status.
  return Guarded(sink, [&] {
    // Only the struct is copied: its name pointers still lead to the caller's strings, which must
    // stay alive until the call returns.
    const velorin_options known = Known(options);
    const velorin::ConvertOptions convert = velorin::OptionsNamed(NamesOf(known));
    std::u16string line;
    const std::string_view bytes(text == nullptr ? "" : text, size);
    const std::size_t invalid = velorin::DecodeUtf8(bytes, line);
    // npos means the whole text decoded; any other value is the offset of the offending byte. A
    // bad byte at offset 3 gives "(byte 3)" in the message and 3 as the position.
    if (invalid != std::string_view::npos) {
      return sink.Set(VELORIN_ERROR_CONTENT, "invalid-utf8",
                      "The text is not valid UTF-8 (byte " + std::to_string(invalid) + ")",
                      invalid);
    }
    // A line alone, as `velorin text` takes each: no file around it to settle the lines that
    // read both ways, so they are taken as plain text.
    const velorin::KindReading file;
    const velorin::UnconvertOptions tv =
        velorin::UnconvertOptionsFor(file.tv, velorin::UnconvertRequest{});
    velorin::RetargetCounts counts;
    std::u16string converted;
    // With letters "auto", the line shows its own letters, as the first line given to
    // `velorin text` does.
    velorin::AppendRetargetedLine(line, velorin::WithLettersOf(line, convert), file, tv, converted,
                                  counts);
    // The temporary string from EncodeUtf8 lives until this full statement ends, long enough for
    // Copy to read it through its view.
    return Copy(velorin::EncodeUtf8(converted), out, out_size, sink);
  });
}

velorin_status velorin_convert(const void* bytes, size_t size, const velorin_options* options,
                               const char* name, void** out, size_t* out_size,
                               velorin_error** error) {
  ErrorSink sink(error);
  if ((bytes == nullptr && size > 0) || out == nullptr) {
    return sink.Set(VELORIN_ERROR_OPTIONS, "options", "No bytes or no place for the result");
  }
  *out = nullptr;
  return Guarded(sink, [&] {
    const velorin_options known = Known(options);
    const velorin::ConvertOptions convert = velorin::OptionsNamed(NamesOf(known));
    const std::string_view source(static_cast<const char*>(bytes), size);
    velorin::ConversionReport report;
    // The conversion runs in full before the refusals below, because they depend on what it writes
    // into `report`. A refused result is simply dropped and `*out` stays null.
    std::string converted =
        velorin::ConvertSubtitleBytes(source, convert, NameOrFile(name), &report);
    // A file already made for the screen asked for is refused, as the command line refuses it.
    const std::string file(NameOrFile(name));
    // The tv target looks at `alreadyConverted` and the other targets at `alreadyRight`, so at
    // most one of the two checks applies. A nonzero `force` skips both. The throw is turned by
    // Guarded into VELORIN_ERROR_CONTENT.
    if (known.force == 0 && convert.target == velorin::Target::kTv && report.alreadyConverted) {
      throw ConversionFailure(
          velorin::Fact(velorin::FailureKind::kAlreadyConverted, file).LeftAlone());
    }
    // For target "plain" and a source that already is what that target asks, the failure carries
    // the name "plain" along with the file's.
    if (known.force == 0 && convert.target != velorin::Target::kTv && report.alreadyRight) {
      throw ConversionFailure(
          velorin::Fact(velorin::FailureKind::kAlreadyRight, file)
              .About(std::string(velorin::NameOf(velorin::kTargetNames, convert.target)))
              .LeftAlone());
    }
    return Copy(converted, out, out_size, sink);
  });
}

velorin_status velorin_unconvert(const void* bytes, size_t size, const velorin_options* options,
                                 const char* name, void** out, size_t* out_size,
                                 velorin_error** error) {
  ErrorSink sink(error);
  if ((bytes == nullptr && size > 0) || out == nullptr) {
    return sink.Set(VELORIN_ERROR_OPTIONS, "options", "No bytes or no place for the result");
  }
  *out = nullptr;
  return Guarded(sink, [&] {
    const velorin_options known = Known(options);
    // Unlike velorin_convert, this does not go through NamesOf: only `from`, `encoding`,
    // `keep_digits` and `force` are read, so a wrong name in another field, such as `letters`,
    // goes unnoticed here.
    velorin::UnconvertRequest request;
    if (known.from != nullptr) {
      // The name is looked up among the conversion modes, not among the text kinds of
      // kTextKindNames. An unknown one gives nullopt and is reported, rather than passing for "not
      // chosen".
      request.from = velorin::ChoiceNamed(velorin::kModeNames, known.from);
      if (!request.from) {
        return sink.Set(VELORIN_ERROR_OPTIONS, "options",
                        "Unknown mode to turn back from: " + std::string(known.from));
      }
    }
    if (known.encoding != nullptr) {
      // kEncodingNames holds just "utf16", "utf8-bom" and "utf8", so "cp1256" ends in the error
      // below.
      const auto encoding = velorin::ChoiceNamed(velorin::kEncodingNames, known.encoding);
      if (!encoding) {
        return sink.Set(VELORIN_ERROR_OPTIONS, "options",
                        "Unknown encoding for ordinary text: " + std::string(known.encoding));
      }
      request.encoding = *encoding;
    }
    request.keepDigits = known.keep_digits != 0;
    const std::string_view source(static_cast<const char*>(bytes), size);
    return Copy(
        velorin::UnconvertSubtitleBytes(source, request, known.force != 0, NameOrFile(name)), out,
        out_size, sink);
  });
}

velorin_status velorin_detect(const void* bytes, size_t size, const char* name,
                              velorin_detection** out, velorin_error** error) {
  ErrorSink sink(error);
  if ((bytes == nullptr && size > 0) || out == nullptr) {
    return sink.Set(VELORIN_ERROR_OPTIONS, "options", "No bytes or no place for the result");
  }
  *out = nullptr;
  return Guarded(sink, [&] {
    velorin::SourceEncoding encoding = velorin::SourceEncoding::Utf8;
    const std::u16string text = velorin::DecodeSubtitleText(
        std::string_view(static_cast<const char*>(bytes), size), NameOrFile(name), &encoding);
    const velorin::DetectedConversion found = velorin::DetectConversion(text);
    const velorin::ConvertOptions& o = found.options;
    // The order here is the order in which the pointers enter velorin_detection further down:
    // mode, letters, digits, lam-alef, encoding. An unconverted text gives an empty mode, not a
    // null one.
    const std::string_view fields[] = {
        found.converted ? velorin::NameOf(velorin::kModeNames, velorin::ModeOf(o)) : "",
        // Hebrew found converted: no letter the letter style changes.
        found.converted && found.arabicLines == 0
            ? std::string_view("none")
            : velorin::NameOf(velorin::kLetterNames, o.letters),
        velorin::NameOf(velorin::kDigitNames, o.digits),
        velorin::NameOf(velorin::kLamAlefNames, o.lamAlef), velorin::EncodingName(encoding)};
    // Struct and strings share one block, each string with its NUL: "none" takes 5 bytes, an empty
    // mode 1.
    std::size_t size_needed = sizeof(velorin_detection);
    for (std::string_view field : fields) size_needed += field.size() + 1;
    void* block = std::malloc(size_needed);
    if (block == nullptr) return sink.Set(VELORIN_ERROR_MEMORY, "memory", "Out of memory");
    auto* detection = static_cast<velorin_detection*>(block);
    char* text_at = static_cast<char*>(block) + sizeof(velorin_detection);
    const char* copied[5];
    // Writes the strings one after another and notes where each begins. The 5 here and in `copied`
    // must match the number of entries in `fields`, and the lengths must be the ones summed above,
    // or the writes would pass the block's end.
    for (std::size_t i = 0; i < 5; ++i) {
      std::memcpy(text_at, fields[i].data(), fields[i].size());
      text_at[fields[i].size()] = '\0';
      copied[i] = text_at;
      text_at += fields[i].size() + 1;
    }
    *detection = velorin_detection{
        found.converted ? 1 : 0, copied[0],           copied[1], copied[2], copied[3], copied[4],
        found.arabicLines,       found.convertedLines};
    *out = detection;
    return VELORIN_OK;
  });
}

// One call releases a result, an error or a detection together with the strings inside it, so
// those strings must not be freed separately or used afterwards. Null is accepted, as free()
// accepts it.
void velorin_free(void* pointer) {
  std::free(pointer);
}

const char* velorin_version(void) {
  return VELORIN_VERSION;
}

// The text is static, not malloc'd, so it must not be passed to velorin_free.
const char* velorin_unicode_version(void) {
  // The view is of a string literal: its data ends in a NUL.
  return velorin::kUnicodeVersion.data();
}

}  // extern "C"
