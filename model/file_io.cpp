// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
#include "model/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string_view>

#include "model/restrict_false_positive.h"

namespace {

std::string Fill(std::string_view text, const std::string& path) {
    std::string out(text);
    const size_t at = out.find("%1");
    if (at != std::string::npos) out.replace(at, 2, path);
    return out;
}

// A name too long to show whole: its start and its end, cut at whole UTF-8 characters.
std::string ShortenedName(const std::string& path) {
    constexpr size_t kShown = 60;
    if (path.size() <= 2 * kShown) return path;
    auto isContinuation = [&](size_t at) {
        return (static_cast<unsigned char>(path[at]) & 0xC0) == 0x80;
    };
    size_t head = kShown, tail = path.size() - kShown;
    while (head > 0 && isContinuation(head)) --head;
    while (tail < path.size() && isContinuation(tail)) ++tail;
    return path.substr(0, head) + "……" + path.substr(tail) + "（共 " + std::to_string(path.size()) +
           " 个字节）";
}

FileResult Fail(int err, const std::string& path, FileOp op) {
    return FileResult::Fail(FileErrorText(err, path, op));
}

// The kind of file a stat found, as far as the user is told about it.
FileResult RefuseNonRegular(const struct stat& st, const std::string& path, FileOp op) {
    if (S_ISDIR(st.st_mode)) return Fail(EISDIR, path, op);
    if (!S_ISREG(st.st_mode)) return FileResult::Fail(Fill("%1 不是普通文件。", path));
    return FileResult::Ok();
}

constexpr std::string_view kTempPrefix = ".weyra-save-";

// The temporary file of a save, in the target's folder; removed again unless it was renamed.
// It is locked (flock) from its creation until it is renamed or removed, so that another save
// knows it is in use; a save killed on the way leaves it unlocked.
class TempFile {
  public:
    explicit TempFile(const std::string& folder)
        : name_(folder + "/" + std::string(kTempPrefix) + "XXXXXX") {
        fd_ = ::mkostemp(name_.data(), O_CLOEXEC);
        if (fd_ < 0) {
            error_ = errno;
            return;
        }
        // The lock belongs to the open file, which this second descriptor keeps open after
        // Close until the rename is done.
        lockFd_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
        if (lockFd_ >= 0) ::flock(lockFd_, LOCK_EX | LOCK_NB);
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() {
        if (fd_ >= 0) ::close(fd_);
        if (error_ == 0 && !renamed_) ::unlink(name_.c_str());
        if (lockFd_ >= 0) ::close(lockFd_);
    }

    int Fd() const { return fd_; }
    int CreateError() const { return error_; }  // 0 once the file exists
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }
    bool RenameTo(const std::string& target) {
        renamed_ = ::rename(name_.c_str(), target.c_str()) == 0;
        return renamed_;
    }

  private:
    std::string name_;
    int fd_ = -1;
    int lockFd_ = -1;
    int error_ = 0;
    bool renamed_ = false;
};

// Whether a folder entry's name is one a save's temporary file gets: the prefix and six
// characters of mkstemp's.
bool IsTempName(std::string_view name) {
    return name.size() == kTempPrefix.size() + 6 &&
           name.substr(0, kTempPrefix.size()) == kTempPrefix;
}

}  // namespace

void RemoveStaleSaveFiles(const std::string& folder, int minAgeSeconds) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    const int dirFd = ::dirfd(dir);
    const uid_t me = ::geteuid();
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTempName(entry->d_name)) continue;
        // Only a regular file of ours, untouched for a while, that no process holds locked.
        // A save gives its file the target's permissions, which may allow writing only.
        constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
        int fd = ::openat(dirFd, entry->d_name, O_RDONLY | kFlags);
        if (fd < 0 && errno == EACCES) fd = ::openat(dirFd, entry->d_name, O_WRONLY | kFlags);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == me &&
            now - st.st_mtime >= minAgeSeconds && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The name must still be this file: it may have been renamed or replaced since.
            struct stat named {};
            if (::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                named.st_dev == st.st_dev && named.st_ino == st.st_ino)
                ::unlinkat(dirFd, entry->d_name, 0);
        }
        ::close(fd);
    }
    ::closedir(dir);
}

namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::string FileErrorText(int err, const std::string& path, FileOp op) {
    if (path.empty()) return "没有给出文件名。";
    switch (err) {
        case ENOENT:
        case ENOTDIR:
            return Fill(op == FileOp::kWrite ? "%1 所在的文件夹不存在。" : "没有找到 %1。", path);
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY:
            return Fill("对 %1 的存取被拒绝。", path);
        case ENOSPC:
        case EDQUOT:
            return Fill("磁盘空间不足，无法写入 %1。", path);
        case EISDIR:
            return Fill("%1 是一个文件夹，不是文件。", path);
        case ELOOP:
            return Fill("%1 的符号链接层数过多，可能形成了循环。", path);
        case ENAMETOOLONG:
            return Fill("文件名太长：%1", ShortenedName(path));
        default:
            return Fill("访问 %1 时发生意外错误。", path);
    }
}

std::string FileTooLargeText(const std::string& path, uint64_t maxBytes) {
    return path + " 太大（超过 " + std::to_string(maxBytes >> 20) + " MB），不能作为棋谱读入。";
}

InputFile::~InputFile() {
    if (fd_ >= 0) ::close(fd_);
}

FileResult InputFile::Open(const std::string& path) {
    path_ = path;
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) return Fail(errno, path, FileOp::kRead);
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return Fail(errno, path, FileOp::kRead);
    if (FileResult r = RefuseNonRegular(st, path, FileOp::kRead); !r.ok) return r;
    size_ = static_cast<uint64_t>(st.st_size);
    return FileResult::Ok();
}

FileResult InputFile::Read(size_t n, std::string& out) {
    char buf[65536];
    while (n > 0) {
        const ssize_t got = ::read(fd_, buf, std::min(n, sizeof buf));
        if (got < 0) {
            if (errno == EINTR) continue;
            return Fail(errno, path_, FileOp::kRead);
        }
        if (got == 0) break;
        out.append(buf, static_cast<size_t>(got));
        n -= static_cast<size_t>(got);
        consumed_ += static_cast<uint64_t>(got);
    }
    return FileResult::Ok();
}

FileResult InputFile::ReadRest(std::string& out, uint64_t maxBytes) {
    const FileResult tooLarge = FileResult::Fail(FileTooLargeText(path_, maxBytes));
    if (size_ > maxBytes) return tooLarge;
    if (size_ > consumed_) out.reserve(out.size() + static_cast<size_t>(size_ - consumed_));
    // The size is only what the file said when it was opened: it may grow meanwhile, and files
    // of /proc say 0 whatever they hold.
    while (consumed_ <= maxBytes) {
        const size_t before = out.size();
        if (FileResult r = Read(1 << 20, out); !r.ok) return r;
        if (out.size() == before) return FileResult::Ok();
    }
    return tooLarge;
}

FileResult ReadWholeFile(const std::string& path, std::string& bytes, uint64_t maxBytes) {
    InputFile in;
    if (FileResult r = in.Open(path); !r.ok) return r;
    return in.ReadRest(bytes, maxBytes);
}

FileResult WriteFileReplacing(const std::string& path, std::string_view bytes) {
    constexpr FileOp kW = FileOp::kWrite;
    // Save through a symbolic link into the file it names, and keep the link.
    std::string target = path;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
    }

    mode_t mode = NewFileMode();
    bool exists = false;
    if (::stat(target.c_str(), &st) == 0) {
        if (FileResult r = RefuseNonRegular(st, path, kW); !r.ok) return r;
        // The rename would replace even a file the user may not write; ask the file itself.
        const int probe = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (probe < 0) return Fail(errno, path, kW);
        ::close(probe);
        mode = st.st_mode & 07777;
        exists = true;
    } else if (errno != ENOENT) {
        return Fail(errno, path, kW);
    }

    std::string folder = std::filesystem::path(target).parent_path().string();
    if (folder.empty()) WEYRA_NO_WRESTRICT(folder = ".";)  // GCC bug 105329
    // What saves killed on the way left here goes first.
    RemoveStaleSaveFiles(folder);
    TempFile temp(folder);
    if (temp.CreateError() != 0) return Fail(temp.CreateError(), path, kW);
    if (!WriteAll(temp.Fd(), bytes)) return Fail(errno, path, kW);
    // Only root can hand a file back to its owner; for anyone else this fails harmlessly.
    if (exists && ::fchown(temp.Fd(), st.st_uid, st.st_gid) != 0) errno = 0;
    ::fchmod(temp.Fd(), mode);
    if (::fsync(temp.Fd()) != 0) return Fail(errno, path, kW);
    if (!temp.Close()) return Fail(errno, path, kW);
    if (!temp.RenameTo(target)) return Fail(errno, path, kW);

    // The rename itself is made durable; the new file is in place whatever this answers.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return FileResult::Ok();
}
