// SPDX-License-Identifier: MIT
// The safe way from one subtitle file on disk to a new one, whatever is done to its text:
// read the source through its folder, decode it, let the caller refuse it, check the target,
// transform the text, and write the result in one rename with its backup. Converting and
// turning back both go this way.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "velorin/files/convert_file.h"
#include "velorin/subtitle/output_encoding.h"

namespace velorin {

// Sees the decoded source before the target is touched; throws to refuse it. Returns whether the
// source is converted text (for BackupsOf::kOriginalsOnly).
using TextCheck = std::function<bool(std::u16string_view text, const SourceDecoding& decoding)>;
// The new text of the decoded source.
using TextTransform = std::function<std::u16string(std::u16string_view text)>;

struct Rewrite {
  bool written = false;         // false: there was no such source, and the sink was told
  std::string backup;           // the backup made of the replaced file, or empty
  bool backupNumbered = false;  // the backup took a numbered name: earlier backups are there
  std::size_t otherNames = 0;   // other names (hard links) of the replaced file
};

// Which replaced files are kept as backups.
enum class BackupsOf {
  kEverything,
  // Only originals: a file holding converted text is not kept, as its original was kept when
  // it was made (converting again with --force, a -o target of an earlier conversion).
  kOriginalsOnly,
};

// `source` rewritten onto `target` in `encoding` (with its mark), with the refusals and
// guarantees of ConvertSubtitle.
// `encoding` is read after `check` and `transform` ran, which may set it from what they found.
Rewrite RewriteSubtitleFile(const std::string& source, const std::string& target,
                            const OutputEncoding& encoding, const TextCheck& check,
                            const TextTransform& transform, const MessageSink& sink,
                            const FileOptions& files, const WriteSeams& seams,
                            BackupsOf backups = BackupsOf::kEverything);

}  // namespace velorin
