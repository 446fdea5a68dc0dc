// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// Whole-file reads and replacing writes for the record and SGF files, with the texts the user
// sees when the file system refuses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/file_result.h"

// The user-visible text for a failed file operation with error number err on path.
// Writing selects the wording for a missing folder (the file itself cannot be missing then).
enum class FileOp { kRead, kWrite };
std::string FileErrorText(int err, const std::string& path, FileOp op);

// Game files larger than this are refused: no game comes near it, and reading one whole (a
// sparse file of gigabytes, a /proc file that never ends) could exhaust the memory.
inline constexpr uint64_t kMaxGameFileBytes = uint64_t{256} << 20;
std::string FileTooLargeText(const std::string& path, uint64_t maxBytes);

// A regular file opened for reading. Folders, pipes and devices are refused before anything
// is read from them, so a FIFO cannot block the program.
class InputFile {
  public:
    InputFile() = default;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile();

    FileResult Open(const std::string& path);
    uint64_t Size() const { return size_; }
    // Appends up to n bytes to out; fewer only at the end of the file.
    FileResult Read(size_t n, std::string& out);
    // Appends everything up to the end of the file, however long it has become, as long as the
    // whole file holds at most maxBytes; a larger one is refused once that is known, at the
    // latest a megabyte beyond the limit.
    FileResult ReadRest(std::string& out, uint64_t maxBytes = kMaxGameFileBytes);

  private:
    int fd_ = -1;
    uint64_t size_ = 0;
    uint64_t consumed_ = 0;  // bytes read so far
    std::string path_;
};

FileResult ReadWholeFile(const std::string& path, std::string& bytes,
                         uint64_t maxBytes = kMaxGameFileBytes);

// Writes bytes to path by way of a temporary file in the same folder that replaces the target
// only once everything is written and flushed: a failed save leaves the old file as it was.
// An existing target keeps its permission bits; a symbolic link keeps pointing at the file.
// Before it writes, it removes the temporary files that saves ended on the way (a crash, kill
// -9) left in the folder: RemoveStaleSaveFiles.
FileResult WriteFileReplacing(const std::string& path, std::string_view bytes);

// Removes the temporary files of saves in folder that are the user's own, no process holds
// locked (a save in progress does) and are at least minAgeSeconds old.
void RemoveStaleSaveFiles(const std::string& folder, int minAgeSeconds = 60);
