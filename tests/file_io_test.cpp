// The file system refusing a save or an open: the message names the cause and the file, the old
// file stays as it was, and nothing is left behind. Root ignores permission bits, so there the
// read-only cases use the immutable flag and read-only mounts, and are skipped without them.
#include "model/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "model/record_file.h"
#include "model/sgf.h"
#include "tests/file_test_util.h"
#include "tests/model_test_util.h"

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
    for (int k = 0; k < moves; ++k) doc.m_moveList.push_back({k % 19 + 1, k / 19 % 19 + 1});
    doc.SetModifiedFlag(true);
    return doc;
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
        {EIO, FileOp::kWrite, "访问 a.wyr 时发生意外错误。"},
    };
    for (const auto& c : cases) EXPECT_EQ(FileErrorText(c.err, "a.wyr", c.op), c.text) << c.err;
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
    WriteBytes(path, EncodeRecord({{4, 4}}));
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
    WriteBytes(path, EncodeRecord({{4, 4}, {5, 5}}));
    const std::string old = ReadBytes(path);

    // 160 kB do not fit beside the old file.
    CTessikDoc doc = GameOf(20000);
    FileResult r = SaveRecordFile(doc, path);
    EXPECT_EQ(r.message, "磁盘空间不足，无法写入 " + path + "。");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk), {}), 1);
    // Once it fits, the save goes through.
    doc.m_moveList.resize(100);
    r = SaveRecordFile(doc, path);
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(ReadBytes(path), EncodeRecord(doc.m_moveList));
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
    EXPECT_EQ(ReadBytes(path), EncodeRecord(doc.m_moveList));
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
        EXPECT_EQ(doc.m_moveList.size(), 2u);
    }
}

TEST(OpenFaults, UnreadableFile) {
    if (IsRoot()) GTEST_SKIP() << "root reads every file";
    TempDir dir;
    const std::string path = dir.Path("secret.wyr");
    WriteBytes(path, EncodeRecord({{1, 1}}));
    std::filesystem::permissions(path, std::filesystem::perms::none);
    CTessikDoc doc = GameOf(2);
    EXPECT_EQ(OpenRecordFile(doc, path).message, "对 " + path + " 的存取被拒绝。");
    EXPECT_EQ(doc.m_moveList.size(), 2u);
}

}  // namespace
