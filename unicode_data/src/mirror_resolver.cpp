#include "velorin/unicode_data/mirror_resolver.h"

#include <algorithm>
#include <iterator>

#include "generated/mirror_table.h"

namespace velorin {

char16_t BidiCharacterMirrorResolver::GetBidiCharacterMirror(char16_t c) noexcept {
  using generated::kMirrorFrom;
  using generated::kMirrorTo;
  // Every mirrored character lies between U+0028 and U+FF63: most text never searches.
  if (c < kMirrorFrom[0] || c > std::end(kMirrorFrom)[-1]) return c;
  const auto* it = std::lower_bound(std::begin(kMirrorFrom), std::end(kMirrorFrom), c);
  return (it != std::end(kMirrorFrom) && *it == c) ? kMirrorTo[it - kMirrorFrom] : c;
}

}  // namespace velorin
