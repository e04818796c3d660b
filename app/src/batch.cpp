/*
 * Lists the subtitles directly in a folder, then converts them one after another. The list is
 * complete before the first conversion, so files written meanwhile do not join the batch and the
 * total is known from the start. A skipped file is handed to a callback and the batch goes on; any
 * other exception ends it.
 */
#include "velorin/app/batch.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "velorin/app/paths.h"

namespace velorin {
namespace {

[[noreturn]] void ThrowListError(const std::string& folder, const std::error_code& ec) {
  throw std::runtime_error("Cannot list folder \"" + folder + "\". " + ec.message());
}

// Folds ASCII capitals only, independent of the locale: "FILM.SRT" matches, and so does the bare
// name ".srt".
bool HasSrtExtension(std::string_view name) noexcept {
  if (name.size() < 4) return false;
  const std::string_view tail = name.substr(name.size() - 4);
  constexpr std::string_view srt = ".srt";
  for (std::size_t i = 0; i < 4; ++i) {
    const char c = tail[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != srt[i]) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> ListSubtitles(const std::string& folder) {
  const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + "/";
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) ThrowListError(folder, ec);
  std::vector<std::string> files;
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code typeError;  // an entry that vanished or dangles is not a folder
    if (!HasSrtExtension(name) || it->is_directory(typeError)) continue;
    files.push_back(prefix + name);
  }
  if (ec) ThrowListError(folder, ec);  // a failed step ends the loop as if at the end
  return files;
}

void ConvertAll(std::string_view sourceField, const ConvertOptions& options,
                const MessageSink& sink, const BatchEvents& events, const FileOptions& files) {
  // A copy, so that the batch's two rules override whatever the caller set while the other options
  // pass through.
  FileOptions batch = files;
  batch.targetChosen = false;
  batch.sourceLinks = SourceLinks::Refuse;
  const std::vector<std::string> listed = ListSubtitles(FolderPart(sourceField));
  for (std::size_t i = 0; i < listed.size(); ++i) {
    const std::string& source = listed[i];
    const std::string target = DefaultTargetPath(source);
    if (events.starting) events.starting(source, target, i, listed.size());
    try {
      const ConvertResult result = ConvertSubtitle(source, target, options, sink, batch);
      // False when the file vanished after the listing; ConvertSubtitle has then already told the
      // sink.
      if (result.converted && events.converted) events.converted(source, result);
    } catch (const FileSkipped& skipped) {
      if (events.skipped) {
        // The cast gives null for every other reason to skip. The pointer refers to the caught
        // exception, so it must not be kept after the callback.
        events.skipped(source, skipped.what(), dynamic_cast<const AlreadyConverted*>(&skipped));
      }
    }
  }
}

}  // namespace velorin
