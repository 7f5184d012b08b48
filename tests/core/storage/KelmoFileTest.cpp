/*
 * Checks file access on real files in the fixture's data folder: atomic replacement, plain reads
 * and writes, deletion and the stream open modes. Failures are provoked through the operating
 * system, by a size limit, a read-only folder or a file where a folder is needed, and must surface
 * as FileError. After a failed write the tests read the file again, since keeping the previous
 * contents is the point of the atomic path. Limits and permissions that a test changes are put
 * back before it goes on.
 */
#include <csignal>

#include <sys/resource.h>
#include <unistd.h>

#include <QtCore/QFile>

#include "core/storage/FileError.h"
#include "core/storage/KelmoFile.h"
#include "core/storage/StorageFixture.h"

using core::FileAccess;
using core::FileError;
using core::FileMode;
using core::FileShare;
using core::KelmoFile;

namespace {

using KelmoFileTest = StorageFixture;

// Caps the size of any file this process writes, so that a large write fails part-way as on a full disk.
class FileSizeCap {
 public:
  // The limit applies to the whole process, so keep the object's scope down to the one write that
  // should fail.
  explicit FileSizeCap(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved);
    // Must come before the limit is lowered: by default SIGXFSZ ends the process, whereas with the
    // signal ignored the write returns an error.
    previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is changed. The hard limit stays, which lets an ordinary process raise
    // the soft one again afterwards.
    rlimit capped = saved;
    capped.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &capped);
  }
  ~FileSizeCap() {
    // The limit goes back first, so no write can meet the cap with the default signal action
    // restored.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
  }

 private:
  rlimit saved{};
  void (*previousHandler)(int) = nullptr;
};

TEST_F(KelmoFileTest, AtomicWriteCreatesThenReplacesAndLeavesNoTemporaryFile) {
  const QString path = DataFile("save0.dat");
  KelmoFile::WriteAllBytesAtomically(path, "first");
  EXPECT_EQ(KelmoFile::ReadAllBytes(path), "first");
  KelmoFile::WriteAllBytesAtomically(path, "second, longer");
  EXPECT_EQ(KelmoFile::ReadAllBytes(path), "second, longer");
  // Empty contents must replace the longer ones, not be taken as nothing to write.
  KelmoFile::WriteAllBytesAtomically(path, "");
  EXPECT_EQ(KelmoFile::ReadAllBytes(path), "");
  // Lists the whole folder, so a temporary file left behind under another name would show up.
  EXPECT_EQ(DataFolderEntries(), QStringList{"save0.dat"});
}

TEST_F(KelmoFileTest, FailedAtomicWriteKeepsTheOldContents) {
  const QString path = DataFile("save0.dat");
  KelmoFile::WriteAllBytesAtomically(path, "old save");
  {
    // 64 KiB against a cap of 4096 bytes: the write can begin but cannot finish. The inner block
    // lifts the cap before the checks.
    FileSizeCap cap(4096);
    EXPECT_THROW(KelmoFile::WriteAllBytesAtomically(path, QByteArray(64 * 1024, 'n')), FileError);
  }
  EXPECT_EQ(KelmoFile::ReadAllBytes(path), "old save");
  EXPECT_EQ(DataFolderEntries(), QStringList{"save0.dat"});
}

TEST_F(KelmoFileTest, AtomicWriteIntoAReadOnlyFolderKeepsTheOldContents) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
  const QString path = DataFile("save0.dat");
  KelmoFile::WriteAllBytesAtomically(path, "old save");
  QFile folder(core::KelmoApplication::PersistentDataPath());
  const auto permissions = folder.permissions();
  // Without write permission no entry can be created or renamed in the folder, while the execute
  // bit still lets the existing file be reached.
  folder.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  EXPECT_THROW(KelmoFile::WriteAllBytesAtomically(path, "new save"), FileError);
  // EXPECT_THROW does not leave the test when it fails, so the permissions are restored either
  // way.
  folder.setPermissions(permissions);
  EXPECT_EQ(KelmoFile::ReadAllBytes(path), "old save");
}

TEST_F(KelmoFileTest, WritesUnderAFileRaiseAClearError) {
  // An ordinary file, so a path below it cannot be created whatever the permissions are.
  const QString blocker = DataFile("blocker");
  KelmoFile::WriteAllBytes(blocker, "x");
  const QString path = blocker + "/save0.dat";
  // The unary plus turns each lambda into a plain function pointer. Without it the two would have
  // different types and could not share one list.
  for (const auto& write : {+[](const QString& p) { KelmoFile::WriteAllBytesAtomically(p, "new"); },
                            +[](const QString& p) { KelmoFile::WriteAllBytes(p, "new"); }}) {
    try {
      write(path);
      ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
      // The message has to name the full path, so that a log shows which file was meant.
      EXPECT_NE(std::string(e.what()).find(path.toStdString()), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(KelmoFile::ReadAllBytes(blocker), "x");
}

TEST_F(KelmoFileTest, MissingFilesReadAsErrorsButDeleteQuietly) {
  const QString path = DataFile("absent");
  EXPECT_FALSE(KelmoFile::Exists(path));
  EXPECT_THROW(KelmoFile::ReadAllBytes(path), FileError);
  EXPECT_THROW(KelmoFile::ReadAllText(path), FileError);
  EXPECT_NO_THROW(KelmoFile::Delete(path));
  KelmoFile::WriteAllText(path, QString::fromUtf8("켈모"));
  EXPECT_TRUE(KelmoFile::Exists(path));
  EXPECT_EQ(KelmoFile::ReadAllBytes(path), QString::fromUtf8("켈모").toUtf8());
  KelmoFile::Delete(path);
  EXPECT_FALSE(KelmoFile::Exists(path));
  // The data folder is there, yet Exists answers for files only.
  EXPECT_FALSE(KelmoFile::Exists(core::KelmoApplication::PersistentDataPath()));
}

TEST_F(KelmoFileTest, OpenModesTreatExistingAndMissingFilesAsNamed) {
  struct Case {
    FileMode mode;
    FileAccess access;
    bool exists;
    const char* contentsAfter;  // after writing "Z" when writable; nullptr: the open fails
  };
  // "Zld" shows a mode that keeps the contents and writes from the start, covering one byte of
  // "old"; "Z" alone shows truncation or a new file, and "oldZ" shows appending. Create with read
  // access is refused even though the file exists.
  const Case cases[] = {
      {FileMode::CreateNew, FileAccess::Write, false, "Z"},    {FileMode::CreateNew, FileAccess::Write, true, nullptr},
      {FileMode::Create, FileAccess::Write, true, "Z"},        {FileMode::Open, FileAccess::ReadWrite, true, "Zld"},
      {FileMode::Open, FileAccess::Write, true, "Zld"},        {FileMode::Open, FileAccess::Read, true, "old"},
      {FileMode::Open, FileAccess::Read, false, nullptr},      {FileMode::OpenOrCreate, FileAccess::Write, true, "Zld"},
      {FileMode::OpenOrCreate, FileAccess::Write, false, "Z"}, {FileMode::OpenOrCreate, FileAccess::Read, false, ""},
      {FileMode::Create, FileAccess::Read, true, nullptr},     {FileMode::Truncate, FileAccess::Write, true, "Z"},
      {FileMode::Truncate, FileAccess::Write, false, nullptr}, {FileMode::Append, FileAccess::Write, true, "oldZ"},
      {FileMode::Append, FileAccess::Write, false, "Z"},
  };
  const QString path = DataFile("stream");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << ", exists " << c.exists);
    // Clears what the previous case left, so that the file exists only if the case asks for it.
    KelmoFile::Delete(path);
    if (c.exists) KelmoFile::WriteAllBytes(path, "old");
    if (!c.contentsAfter) {
      EXPECT_THROW(KelmoFile::Open(path, c.mode, c.access, FileShare::ReadWrite), FileError);
      continue;
    }
    auto stream = KelmoFile::Open(path, c.mode, c.access, FileShare::ReadWrite);
    if (c.access != FileAccess::Read) {
      EXPECT_EQ(stream->write("Z"), 1);
    }
    // Closes the stream, so the written byte has reached the file before it is read back by path.
    stream.reset();
    EXPECT_EQ(KelmoFile::ReadAllBytes(path), c.contentsAfter);
  }
}

TEST_F(KelmoFileTest, CreateTruncatesForReadingAndWriting) {
  const QString path = DataFile("stream");
  KelmoFile::WriteAllBytes(path, "old contents");
  auto stream = KelmoFile::Create(path);
  // Checked before the first write, so it shows that opening alone dropped the old contents.
  EXPECT_EQ(stream->size(), 0);
  stream->write("new");
  // After the write the position is 3, at the end, and reading from there would return nothing.
  stream->seek(0);
  EXPECT_EQ(stream->readAll(), "new");
}

}  // namespace
