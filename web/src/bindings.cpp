// SPDX-License-Identifier: MIT
// The JavaScript face of the page's conversion (embind):
//   Module.deviceOptions: bool (whether the device options below are applied)
//   Module.convert(bytes: Uint8Array, name: string,
//                  options: {target, mode, encoding, letters, digits, lamAlef}) ->
//     {ok, error, failure, position, bytes: Uint8Array, encoding, cues, skippedTimingLines,
//     skippedTextLines, unmarkedLines, invalidBytes, firstInvalidByte, alreadyConverted,
//     canTurnBack, alreadyRight, letters, keptLines, kind, kindCertainty, kindLines, rtlLines,
//     originalHead: string, convertedHead: string}
//   Module.unconvert(bytes: Uint8Array, name: string) -> the same, the bytes and convertedHead
//     being the ordinary text (UTF-8 with mark)
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "page_conversion.h"

namespace {

using emscripten::val;

val ToJavaScript(const velorin::web::PageResult& r) {
  val out = val::object();
  out.set("ok", r.ok);
  out.set("error", r.error);
  out.set("failure", r.failure);
  out.set("position", r.position);
  // A copy owned by JavaScript: the result's memory is freed when this function returns.
  out.set("bytes",
          val::global("Uint8Array")
              .new_(emscripten::typed_memory_view(
                  r.bytes.size(), reinterpret_cast<const unsigned char*>(r.bytes.data()))));
  out.set("encoding", r.encoding);
  out.set("cues", r.cues);
  out.set("skippedTimingLines", r.skippedTimingLines);
  out.set("skippedTextLines", r.skippedTextLines);
  out.set("unmarkedLines", r.unmarkedLines);
  out.set("invalidBytes", r.invalidBytes);
  out.set("firstInvalidByte", r.firstInvalidByte);
  out.set("alreadyConverted", r.alreadyConverted);
  out.set("canTurnBack", r.canTurnBack);
  out.set("alreadyRight", r.alreadyRight);
  out.set("letters", r.letters);
  out.set("keptLines", r.keptLines);
  out.set("kind", r.kind);
  out.set("kindCertainty", r.kindCertainty);
  out.set("kindLines", r.kindLines);
  out.set("rtlLines", r.rtlLines);
  out.set("originalHead", r.originalHead);
  out.set("convertedHead", r.convertedHead);
  return out;
}

val Convert(const std::string& bytes, const std::string& name,
            const velorin::web::PageOptions& options) {
  return ToJavaScript(velorin::web::ConvertForPage(bytes, name, options));
}

val Unconvert(const std::string& bytes, const std::string& name) {
  return ToJavaScript(velorin::web::UnconvertForPage(bytes, name));
}

}  // namespace

EMSCRIPTEN_BINDINGS(velorin) {
  emscripten::value_object<velorin::web::PageOptions>("OptionNames")
      .field("target", &velorin::web::PageOptions::target)
      .field("mode", &velorin::web::PageOptions::mode)
      .field("encoding", &velorin::web::PageOptions::encoding)
      .field("letters", &velorin::web::PageOptions::letters)
      .field("digits", &velorin::web::PageOptions::digits)
      .field("lamAlef", &velorin::web::PageOptions::lamAlef);
  emscripten::constant("deviceOptions", velorin::web::kDeviceOptions);
  emscripten::function("convert", &Convert);
  emscripten::function("unconvert", &Unconvert);
}
