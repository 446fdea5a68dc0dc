// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Weyra developers
// The file system refusing a save or an open: the message names the cause and the file, the old
// file stays as it was, and nothing is left behind. Root ignores permission bits, so there the
// read-only cases use the immutable flag and read-only mounts, and are skipped without them;
// the test model_tests.unprivileged_file_faults runs them again without privileges.
#include "model/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "model/record_file.h"
#include "model/sgf.h"
#include "tests/file_test_util.h"
#include "tests/model_test_util.h"
#include "tests/peak_memory.h"

namespace {

bool IsRoot() {
    return ::geteuid() == 0;
}

// Runs undo at the end of the scope, so a failed expectation does not leave a flag or mount.
class Undo {
  public:
    explicit Undo(std::function<void()> f) : f_(std::move(f)) {}
    Undo(const Undo&) = delete;
    Undo& operator=(const Undo&) = delete;
    ~Undo() { f_(); }

  private:
    std::function<void()> f_;
};

bool SetImmutable(const std::string& path, bool on) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}

// Mounts made by this test process stay in a namespace of its own.
bool PrivateMounts() {
    static const bool ok = ::unshare(CLONE_NEWNS) == 0 &&
                           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return ok;
}

CTessikDoc GameOf(int moves) {
    CTessikDoc doc;
    StartGame(doc, 19);
    for (int k = 0; k < moves; ++k)
        DocumentTestAccess::Record(doc).push_back({k % 19 + 1, k / 19 % 19 + 1});
    doc.SetModifiedFlag(true);
    return doc;
}

// A game in progress with a name of its own: what a refused open or import must leave alone.
CTessikDoc GameInProgress() {
    CTessikDoc doc;
    StartGame(doc, 9);
    PlayAll(doc, {{5, 5}, {4, 4}, {6, 6}});
    doc.StepBack();
    doc.SetPathName("/somewhere/earlier.wyr");
    doc.SetTitle("earlier.wyr");
    return doc;
}

void ExpectSameGame(const CTessikDoc& doc, const CTessikDoc& before) {
    EXPECT_EQ(doc.Record(), before.Record());
    EXPECT_EQ(doc.MoveCount(), before.MoveCount());
    EXPECT_EQ(doc.Current().Bottom(), before.Current().Bottom());
    EXPECT_EQ(doc.Current().Holo(), before.Current().Holo());
    EXPECT_EQ(doc.Current().Shown(), before.Current().Shown());
    EXPECT_EQ(doc.IsModified(), before.IsModified());
    EXPECT_EQ(doc.PathName(), before.PathName());
    EXPECT_EQ(doc.Title(), before.Title());
}

// A file of `size` bytes that holds `head` and then nothing but a hole.
void MakeSparseFile(const std::string& path, const std::string& head, off_t size) {
    WriteBytes(path, head);
    ASSERT_EQ(::truncate(path.c_str(), size), 0) << std::strerror(errno);
}

// Both kinds of save onto path fail with message and leave path's bytes and the document alone.
void ExpectSavesRefused(const std::string& path, const std::string& message, const TempDir& dir) {
    const std::vector<std::string> names = dir.Names();
    const bool existed = std::filesystem::exists(path);
    const bool file = std::filesystem::is_regular_file(path);
    const std::string old = file ? ReadBytes(path) : "";
    CTessikDoc doc = GameOf(20000);
    doc.SetPathName("earlier.wyr");
    const FileResult saved = SaveRecordFile(doc, path);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.message, message);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.PathName(), "earlier.wyr");
    const FileResult exported = ExportSgfFile(doc, path);
    EXPECT_FALSE(exported.ok);
    EXPECT_EQ(exported.message, message);
    EXPECT_EQ(std::filesystem::exists(path), existed);
    if (file) {
        EXPECT_EQ(ReadBytes(path), old);
    }
    EXPECT_EQ(dir.Names(), names);
}

TEST(FileErrors, TextForEachCause) {
    const struct {
        int err;
        FileOp op;
        const char* text;
    } cases[] = {
        {ENOENT, FileOp::kRead, "没有找到 a.wyr。"},
        {ENOTDIR, FileOp::kRead, "没有找到 a.wyr。"},
        {ENOENT, FileOp::kWrite, "a.wyr 所在的文件夹不存在。"},
        {EACCES, FileOp::kRead, "对 a.wyr 的存取被拒绝。"},
        {EPERM, FileOp::kWrite, "对 a.wyr 的存取被拒绝。"},
        {EROFS, FileOp::kWrite, "对 a.wyr 的存取被拒绝。"},
        {ENOSPC, FileOp::kWrite, "磁盘空间不足，无法写入 a.wyr。"},
        {EDQUOT, FileOp::kWrite, "磁盘空间不足，无法写入 a.wyr。"},
        {EISDIR, FileOp::kWrite, "a.wyr 是一个文件夹，不是文件。"},
        {ELOOP, FileOp::kRead, "a.wyr 的符号链接层数过多，可能形成了循环。"},
        {ENAMETOOLONG, FileOp::kWrite, "文件名太长：a.wyr"},
        {EIO, FileOp::kWrite, "访问 a.wyr 时发生意外错误。"},
    };
    for (const auto& c : cases) EXPECT_EQ(FileErrorText(c.err, "a.wyr", c.op), c.text) << c.err;
    EXPECT_EQ(FileErrorText(ENOENT, "", FileOp::kRead), "没有给出文件名。");
}

// A link that leads round in a circle, a name longer than the system takes (shown shortened,
// whole characters only) and no name at all: each is told as what it is, on open and on save.
TEST(FileErrors, LoopsLongNamesAndNoName) {
    TempDir dir;
    std::filesystem::create_symlink(dir.Path("b.wyr"), dir.Path("a.wyr"));
    std::filesystem::create_symlink(dir.Path("a.wyr"), dir.Path("b.wyr"));
    std::string longName = dir.Path("");
    while (longName.size() < 5000) longName += "棋谱";
    longName += ".wyr";
    const std::string loop = dir.Path("a.wyr");
    CTessikDoc doc = GameOf(3);
    EXPECT_EQ(OpenRecordFile(doc, loop).message, loop + " 的符号链接层数过多，可能形成了循环。");
    EXPECT_EQ(SaveRecordFile(doc, loop).message, loop + " 的符号链接层数过多，可能形成了循环。");
    for (const FileResult& r : {OpenRecordFile(doc, longName), SaveRecordFile(doc, longName)}) {
        const std::string start = "文件名太长：" + dir.Path("");
        ASSERT_EQ(r.message.substr(0, start.size()), start);
        EXPECT_LT(r.message.size(), 300u);
        EXPECT_NE(r.message.find("……"), std::string::npos);
        EXPECT_NE(r.message.find("棋谱.wyr（共 " + std::to_string(longName.size()) + " 个字节）"),
                  std::string::npos)
            << r.message;
    }
    EXPECT_EQ(OpenRecordFile(doc, "").message, "没有给出文件名。");
    EXPECT_EQ(SaveRecordFile(doc, "").message, "没有给出文件名。");
    EXPECT_EQ(doc.Record(), GameOf(3).Record());
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a.wyr", "b.wyr"}));
}

TEST(SaveFaults, MissingFolderAndFolderAsFile) {
    TempDir dir;
    const std::string missing = dir.Path("no such folder/game.wyr");
    ExpectSavesRefused(missing, missing + " 所在的文件夹不存在。", dir);
    WriteBytes(dir.Path("plain"), "x");
    const std::string underFile = dir.Path("plain/game.wyr");
    ExpectSavesRefused(underFile, underFile + " 所在的文件夹不存在。", dir);

    std::filesystem::create_directory(dir.Path("folder"));
    WriteBytes(dir.Path("folder/inside"), "kept");
    ExpectSavesRefused(dir.Path("folder"), dir.Path("folder") + " 是一个文件夹，不是文件。", dir);
    EXPECT_EQ(ReadBytes(dir.Path("folder/inside")), "kept");
}

TEST(SaveFaults, ReadOnlyFileKeepsItsBytes) {
    TempDir dir;
    const std::string path = dir.Path("old.wyr");
    WriteBytes(path, EncodeRecord({{4, 4}}, 9));
    if (IsRoot()) {
        if (!SetImmutable(path, true)) GTEST_SKIP() << "no immutable flag on this file system";
    } else {
        std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    }
    Undo undo([&] { SetImmutable(path, false); });
    ExpectSavesRefused(path, "对 " + path + " 的存取被拒绝。", dir);
}

TEST(SaveFaults, ReadOnlyFolderKeepsTheOldFile) {
    TempDir dir;
    const std::string folder = dir.Path("ro");
    std::filesystem::create_directory(folder);
    const std::string path = folder + "/old.sgf";
    WriteBytes(path, "(;B[aa])");
    if (IsRoot()) {
        if (!PrivateMounts() ||
            ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0)
            GTEST_SKIP() << "cannot mount here";
        if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) !=
            0) {
            ::umount2(folder.c_str(), MNT_DETACH);
            GTEST_SKIP() << "cannot remount read-only";
        }
    } else {
        std::filesystem::permissions(
            folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    Undo undo([&] {
        ::umount2(folder.c_str(), MNT_DETACH);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    });
    ExpectSavesRefused(path, "对 " + path + " 的存取被拒绝。", dir);
    ExpectSavesRefused(folder + "/new.wyr", "对 " + folder + "/new.wyr 的存取被拒绝。", dir);
    EXPECT_EQ(ReadBytes(path), "(;B[aa])");
}

TEST(SaveFaults, DiskFullKeepsTheOldFile) {
    TempDir dir;
    const std::string disk = dir.Path("small");
    std::filesystem::create_directory(disk);
    if (!IsRoot() || !PrivateMounts() ||
        ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small file system here";
    Undo undo([&] { ::umount2(disk.c_str(), MNT_DETACH); });
    const std::string path = disk + "/old.wyr";
    WriteBytes(path, EncodeRecord({{4, 4}, {5, 5}}, 9));
    const std::string old = ReadBytes(path);

    // 160 kB do not fit beside the old file.
    CTessikDoc doc = GameOf(20000);
    FileResult r = SaveRecordFile(doc, path);
    EXPECT_EQ(r.message, "磁盘空间不足，无法写入 " + path + "。");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk), {}), 1);
    r = ExportSgfFile(doc, path);
    EXPECT_EQ(r.message, "磁盘空间不足，无法写入 " + path + "。");
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk), {}), 1);
    // Once it fits, the save goes through.
    DocumentTestAccess::Record(doc).resize(100);
    r = SaveRecordFile(doc, path);
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(ReadBytes(path), EncodeRecord(doc.Record(), doc.BoardSize()));
}

TEST(SaveFaults, ReplacedFileKeepsModeAndLinks) {
    TempDir dir;
    const std::string path = dir.Path("game.wyr");
    WriteBytes(path, "old");
    ::chmod(path.c_str(), 0640);
    std::filesystem::create_symlink(path, dir.Path("link.wyr"));
    CTessikDoc doc = GameOf(3);
    ASSERT_TRUE(SaveRecordFile(doc, dir.Path("link.wyr")).ok);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.Path("link.wyr")));
    EXPECT_EQ(ReadBytes(path), EncodeRecord(doc.Record(), doc.BoardSize()));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // A new file gets the usual mode, not the private one of a temporary file.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(ExportSgfFile(doc, dir.Path("new.sgf")).ok);
    ::umask(mask);
    ASSERT_EQ(::stat(dir.Path("new.sgf").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"game.wyr", "link.wyr", "new.sgf"}));
}

// Sets a file's modification time seconds into the past (not following a link).
void Age(const std::string& path, int seconds) {
    const timespec times[2] = {{::time(nullptr) - seconds, 0}, {::time(nullptr) - seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

TEST(SaveLeftovers, OnlyStaleUnlockedFilesOfOursGo) {
    TempDir dir;
    const struct {
        const char* name;
        const char* kind;  // file, write-only, locked, folder, link
        int age;
        bool kept;
    } cases[] = {
        {".weyra-save-aB3xYz", "file", 120, false},        // left by a killed save
        {".weyra-save-wronly", "write-only", 120, false},  // a target's mode of 0200
        {".weyra-save-Locked", "locked", 120, true},       // a save writing it now
        {".weyra-save-Fresh0", "file", 5, true},           // a save that has just begun
        {".weyra-save-seven77", "file", 120, true},        // not a name a save makes
        {".weyra-save-Folder", "folder", 120, true},
        {".weyra-save-Link00", "link", 120, true},
        {"game.wyr", "file", 120, true},
    };
    int lock = -1;
    for (const auto& c : cases) {
        const std::string path = dir.Path(c.name);
        const std::string kind = c.kind;
        if (kind == "folder") {
            std::filesystem::create_directory(path);
        } else if (kind == "link") {
            std::filesystem::create_symlink(dir.Path("game.wyr"), path);
        } else {
            WriteBytes(path, "partial");
        }
        if (kind == "write-only") ::chmod(path.c_str(), 0200);
        if (kind == "locked") {
            lock = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_EQ(::flock(lock, LOCK_EX), 0);
        }
        Age(path, c.age);
    }
    CTessikDoc doc = GameOf(5);
    ASSERT_TRUE(SaveRecordFile(doc, dir.Path("game.wyr")).ok);
    ::close(lock);
    for (const auto& c : cases)
        EXPECT_EQ(std::filesystem::symlink_status(dir.Path(c.name)).type() !=
                      std::filesystem::file_type::not_found,
                  c.kept)
            << c.name;
    EXPECT_EQ(ReadBytes(dir.Path("game.wyr")), EncodeRecord(doc.Record(), doc.BoardSize()));
}

// A process saving a long game again and again, killed with SIGKILL at random moments: the
// target is always one whole save, and the next save clears what the kills left.
TEST(SaveLeftovers, KilledSavesLeaveNothingOnceTheNextSaveRan) {
    TempDir dir;
    const std::string path = dir.Path("game.wyr");
    const CTessikDoc game = GameOf(400000);
    const std::string bytes = EncodeRecord(game.Record(), game.BoardSize());
    std::mt19937 random(33);
    int leftovers = 0;
    for (int kill = 0; kill < 30; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) WriteFileReplacing(path, bytes);
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(1000, 40000)(random));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        if (std::filesystem::exists(path)) {
            EXPECT_EQ(ReadBytes(path), bytes);
        }
        leftovers = static_cast<int>(dir.Names().size()) - std::filesystem::exists(path);
    }
    // The kills that struck a save in progress left its file; a minute later they are stale.
    for (const std::string& name : dir.Names()) Age(dir.Path(name), 61);
    RecordProperty("leftovers", leftovers);
    ASSERT_TRUE(WriteFileReplacing(path, "new").ok);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"game.wyr"});
}

TEST(OpenFaults, FoldersPipesAndMissingFiles) {
    TempDir dir;
    const std::string fifo = dir.Path("pipe.wyr");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {dir.Path("missing.wyr"), "没有找到 " + dir.Path("missing.wyr") + "。"},
        {dir.Path("missing/x.wyr"), "没有找到 " + dir.Path("missing/x.wyr") + "。"},
        {dir.Path(""), dir.Path("") + " 是一个文件夹，不是文件。"},
        // Nobody writes to the pipe: reading it would wait for ever.
        {fifo, fifo + " 不是普通文件。"},
    };
    for (const auto& c : cases) {
        CTessikDoc doc = GameOf(2);
        const FileResult opened = OpenRecordFile(doc, c.path);
        EXPECT_EQ(opened.message, c.message);
        const FileResult imported = ImportSgfFile(doc, c.path);
        EXPECT_EQ(imported.message, c.message);
        EXPECT_EQ(doc.Record().size(), 2u);
    }
}

// The file chosen in the dialog is gone, or no longer a file, when it is read.
TEST(OpenFaults, FileGoneAfterTheDialog) {
    const struct {
        const char* name;
        std::function<void(const std::string& file, const std::string& folder)> change;
        std::string message;  // %1 is the file
    } cases[] = {
        {"removed", [](const std::string& f, const std::string&) { std::filesystem::remove(f); },
         "没有找到 %1。"},
        {"its folder removed",
         [](const std::string&, const std::string& d) { std::filesystem::remove_all(d); },
         "没有找到 %1。"},
        {"replaced by a folder",
         [](const std::string& f, const std::string&) {
             std::filesystem::remove(f);
             std::filesystem::create_directory(f);
         },
         "%1 是一个文件夹，不是文件。"},
        {"replaced by a link to nowhere",
         [](const std::string& f, const std::string& d) {
             std::filesystem::remove(f);
             std::filesystem::create_symlink(d + "/moved away", f);
         },
         "没有找到 %1。"},
    };
    for (const auto& c : cases) {
        for (const char* name : {"game.wyr", "game.sgf"}) {
            SCOPED_TRACE(std::string(c.name) + " " + name);
            TempDir dir;
            const std::string folder = dir.Path("games");
            std::filesystem::create_directory(folder);
            const std::string file = folder + "/" + name;
            WriteBytes(file, name[5] == 'w' ? EncodeRecord({{1, 1}}, 9) : "(;B[aa])");
            c.change(file, folder);
            std::string message = c.message;
            message.replace(message.find("%1"), 2, file);

            CTessikDoc doc = GameInProgress();
            const CTessikDoc before = GameInProgress();
            const FileResult r =
                name[5] == 'w' ? OpenRecordFile(doc, file) : ImportSgfFile(doc, file);
            EXPECT_EQ(r.message, message);
            ExpectSameGame(doc, before);
            EXPECT_FALSE(std::filesystem::is_regular_file(file));
        }
    }
}

// Two gigabytes that are all hole: refused from their size, never read, never held.
TEST(OpenFaults, HugeSparseFiles) {
    TempDir dir;
    constexpr off_t kTwoGb = off_t{2} << 30;
    const int64_t before = PeakResidentBytes();
    {
        // Zeros read as a count of 0, which says the file should be 2 bytes long.
        const std::string path = dir.Path("zeros.wyr");
        MakeSparseFile(path, "", kTwoGb);
        CTessikDoc doc = GameInProgress();
        EXPECT_EQ(OpenRecordFile(doc, path).message, "非预期的文件格式。");
        EXPECT_TRUE(doc.Record().empty());
        EXPECT_EQ(doc.PathName(), "");
        doc = GameInProgress();
        EXPECT_EQ(ImportSgfFile(doc, path).message, FileTooLargeText(path, kMaxGameFileBytes));
        ExpectSameGame(doc, GameInProgress());
    }
    {
        // A count that agrees with the size: a record of 268 million entries.
        const std::string path = dir.Path("agreeing.wyr");
        const uint32_t n = static_cast<uint32_t>((kTwoGb - 6) / 8);
        const std::string head{'\xff',
                               '\xff',
                               static_cast<char>(n & 0xff),
                               static_cast<char>(n >> 8 & 0xff),
                               static_cast<char>(n >> 16 & 0xff),
                               static_cast<char>(n >> 24)};
        MakeSparseFile(path, head, 6 + off_t{8} * n);
        for (bool record : {true, false}) {
            CTessikDoc doc = GameInProgress();
            const FileResult r = record ? OpenRecordFile(doc, path) : ImportSgfFile(doc, path);
            EXPECT_EQ(r.message, FileTooLargeText(path, kMaxGameFileBytes));
            ExpectSameGame(doc, GameInProgress());
        }
        EXPECT_EQ(std::filesystem::file_size(path), 6 + uint64_t{8} * n);
        std::ifstream in(path, std::ios::binary);
        std::string kept(6, '\0');
        in.read(kept.data(), 6);
        EXPECT_EQ(kept, head);
    }
    EXPECT_EQ(FileTooLargeText("a.sgf", kMaxGameFileBytes),
              "a.sgf 太大（超过 256 MB），不能作为棋谱读入。");
    ExpectLittleGrowth(before);
}

// A size given when the file was opened is no bound on what reading it yields: files grow, and
// those of /proc say 0 whatever they hold. The limit holds for what is read.
TEST(OpenFaults, LimitHoldsForTheBytesRead) {
    TempDir dir;
    constexpr uint64_t kLimit = 1 << 20;
    const std::string atLimit = dir.Path("at.sgf");
    const std::string overLimit = dir.Path("over.sgf");
    WriteBytes(atLimit, std::string(kLimit, 'x'));
    WriteBytes(overLimit, std::string(kLimit + 1, 'x'));
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(atLimit, bytes, kLimit).ok);
    EXPECT_EQ(bytes.size(), kLimit);
    bytes.clear();
    EXPECT_EQ(ReadWholeFile(overLimit, bytes, kLimit).message, FileTooLargeText(overLimit, kLimit));

    // Eight bytes for every page of the address space, and a size of 0.
    const std::string pagemap = "/proc/self/pagemap";
    struct stat st {};
    if (::stat(pagemap.c_str(), &st) != 0 || st.st_size != 0)
        GTEST_SKIP() << "no /proc/self/pagemap here";
    bytes.clear();
    const FileResult r = ReadWholeFile(pagemap, bytes, kLimit);
    if (r.message == "对 " + pagemap + " 的存取被拒绝。") GTEST_SKIP() << "pagemap is not ours";
    EXPECT_EQ(r.message, FileTooLargeText(pagemap, kLimit));
    EXPECT_LE(bytes.size(), 2 * kLimit);
}

TEST(OpenFaults, UnreadableFile) {
    if (IsRoot()) GTEST_SKIP() << "root reads every file";
    TempDir dir;
    const std::string path = dir.Path("secret.wyr");
    WriteBytes(path, EncodeRecord({{1, 1}}, 9));
    std::filesystem::permissions(path, std::filesystem::perms::none);
    CTessikDoc doc = GameOf(2);
    EXPECT_EQ(OpenRecordFile(doc, path).message, "对 " + path + " 的存取被拒绝。");
    EXPECT_EQ(doc.Record().size(), 2u);
}

}  // namespace
