// SPDX-License-Identifier: MIT
#include "velorin/files/batch.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <thread>

#include "parallel_batch.h"
#include "raise.h"
#include "velorin/files/folder_entry.h"
#include "velorin/files/paths.h"

namespace velorin {
namespace {

[[noreturn]] void ThrowListError(const std::string& folder, const std::error_code& ec) {
  RaiseSystem(FileOperation::kListFolder, folder, ec.value());
}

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

namespace {

// Four threads a core: a file waits for the disk (its sync, its turn, the freeing of the file
// it replaces) about as long as it takes to convert, so while some wait the others keep every
// core busy. (Two a core left the cores idle a fifth of the time.) At most 64, which hold about
// 300 descriptors, well within the usual limit of 1,024; one disk is busy long before that.
std::size_t DefaultThreads() {
  return std::min<std::size_t>(64,
                               4 * std::size_t{std::max(1u, std::thread::hardware_concurrency())});
}

}  // namespace

BatchWork ConvertWork(const ConvertOptions& options) {
  return [options](const std::string& source, const std::string& target, const MessageSink& sink,
                   const FileOptions& files, const WriteSeams& seams) {
    return ConvertSubtitle(source, target, options, sink, files, seams);
  };
}

BatchWork UnconvertWork(const UnconvertRequest& request) {
  return [request](const std::string& source, const std::string& target, const MessageSink& sink,
                   const FileOptions& files, const WriteSeams& seams) {
    const UnconvertResult back = UnconvertSubtitle(source, target, request, sink, files, seams);
    ConvertResult result;
    result.converted = back.unconverted;
    result.report.encoding = back.report.encoding;
    result.report.cues = back.report.cues;
    result.report.skippedTimingLines = back.report.skippedTimingLines;
    result.report.skippedTextLines = back.report.skippedTextLines;
    result.report.invalidBytes = back.report.invalidBytes;
    result.report.firstInvalidByte = back.report.firstInvalidByte;
    result.backup = back.backup;
    result.backupNumbered = back.backupNumbered;
    result.otherNames = back.otherNames;
    result.turnedBack = back.report;
    return result;
  };
}

BatchSummary ConvertAll(std::string_view sourceField, const ConvertOptions& options,
                        const MessageSink& sink, const BatchEvents& events,
                        const FileOptions& files, std::size_t threads) {
  FileOptions batch = files;
  batch.targetChosen = false;
  batch.sourceLinks = SourceLinks::Refuse;
  const std::string folder = FolderPart(sourceField);
  const std::vector<std::string> listed = ListSubtitles(folder);
  if (threads == 0) threads = DefaultThreads();
  // Every file of the batch is renamed into this one folder: a single sync, also when the batch
  // ends early, makes all of them durable before the batch reports its end.
  struct SyncOnExit {
    UniqueFd fd;
    ~SyncOnExit() {
      if (fd) ::fsync(fd.get());
    }
  } sync{
      UniqueFd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))};
  BackupIndex backups;
  if (!batch.backups) batch.backups = &backups;
  const BatchWork work = ConvertWork(options);
  return RunParallelBatch(listed, work, batch, std::min(threads, listed.size()), sink, events);
}

BatchSummary ConvertFiles(const std::vector<std::string>& sources, const ConvertOptions& options,
                          const MessageSink& sink, const BatchEvents& events,
                          const FileOptions& files, std::size_t threads) {
  return RunBatch(sources, ConvertWork(options), sink, events, files, threads);
}

BatchSummary RunBatch(const std::vector<std::string>& sources, const BatchWork& work,
                      const MessageSink& sink, const BatchEvents& events, const FileOptions& files,
                      std::size_t threads) {
  FileOptions batch = files;
  batch.targetChosen = false;
  batch.sourceLinks = SourceLinks::Refuse;
  if (threads == 0) threads = DefaultThreads();
  // The files' folders, each synced once when the batch ends, however it ends: one descriptor
  // at a time, reached as the files were.
  struct SyncOnExit {
    const std::vector<std::string>& sources;
    std::size_t linksFollowedUpTo;
    bool dryRun;
    ~SyncOnExit() {
      if (dryRun) return;
      std::string synced;
      for (const std::string& source : sources) {
        const std::string folder = FolderPart(source);
        if (folder == synced) continue;
        synced = folder;
        FolderEntry entry;
        if (TryOpenFolderOf(source, entry, linksFollowedUpTo) == 0) ::fsync(entry.folder.get());
      }
    }
  } sync{sources, batch.linksFollowedUpTo, batch.dryRun};
  // Each folder's backups are learnt once, not once a file.
  BackupIndex backups;
  if (!batch.backups) batch.backups = &backups;
  return RunParallelBatch(sources, work, batch, std::min(threads, sources.size()), sink, events);
}

}  // namespace velorin
