/*
 * Runs the play log against real files: entries go in through a running manager, and the static
 * Count and Read then check what reached the disk, even after that manager is gone. Tests of a
 * live manager call Start, which brings it up on the engine loop. Added entries wait in a buffer,
 * so a test has to fill it, flush, pause, finalize or destroy the manager before it counts them.
 * Records have a fixed length, so expected sizes and offsets are multiples of it. The later tests
 * damage or cap the file first and check what is kept, padded or reported.
 */
#include <csignal>
#include <memory>

#include <sys/resource.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include "core/storage/FileError.h"
#include "core/storage/KelmoFile.h"
#include "core/storage/StorageFixture.h"
#include "engine/Loop.h"
#include "online/playlog/DamagedLogScan.h"
#include "online/playlog/KelmoLogManager.h"
#include "support/LogCapture.h"

using core::KelmoFile;
using online::KelmoLogEntry;
using online::KelmoLogManager;
using Type = KelmoLogEntry::Type;

namespace {

constexpr int kRecord = KelmoLogManager::LogEntryByteLength;

class KelmoLogManagerTest : public StorageFixture {
 protected:
  // Starts a manager as its scene does.
  KelmoLogManager& Start() {
    // On a second call the new manager is built before the assignment destroys the old one, so
    // tests finalize or reset the old one first when its entries matter.
    manager = std::make_unique<KelmoLogManager>();
    manager->Register();
    // One step has to carry the manager through its start, since callers check the opened file and
    // its padding straight after this returns.
    loop.Step(1.0 / 60);
    return *manager;
  }
  static qint64 FileSize() { return QFileInfo(KelmoLogManager::LogFilePath()).size(); }
  static QByteArray Records(int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
      // The arguments differ per record and arg2 runs negative, so a shifted, swapped or unsigned
      // read shows up in a comparison.
      const auto record =
          KelmoLogEntry{.ticks = 600'000'000'000'000'000 + i, .type = 4004, .arg1 = i, .arg2 = -i}.Encode();
      bytes.append(reinterpret_cast<const char*>(record.data()), kRecord);
    }
    return bytes;
  }

  engine::Loop loop;
  std::unique_ptr<KelmoLogManager> manager;
};

TEST_F(KelmoLogManagerTest, AddedEntriesCountAndReadBack) {
  KelmoLogManager& log = Start();
  const int64_t before = KelmoLogEntry::UtcNowTicks();
  // Shifting by 40 bits puts arg2 beyond 32 bits from i = 1 on, so a narrowing anywhere on the way
  // to disk and back would fail the check below.
  for (int i = 0; i < 12; ++i)
    KelmoLogManager::Add(Type::KelmoMergeManual, i, int64_t{i} << 40);
  log.Flush();

  EXPECT_EQ(KelmoLogManager::Count(), 12);
  // The arguments are a byte offset, an entry index and a maximum count. Five entries from index
  // 10 are asked for, but only 10 and 11 exist, so two come back.
  const std::vector<KelmoLogEntry> tail = KelmoLogManager::Read(0, 10, 5);
  ASSERT_EQ(tail.size(), 2u);
  EXPECT_EQ(tail[0].type, 3003);
  EXPECT_EQ(tail[0].arg1, 10);
  EXPECT_EQ(tail[1].arg2, int64_t{11} << 40);
  EXPECT_GE(tail[1].ticks, before);
  EXPECT_LE(tail[1].ticks, KelmoLogEntry::UtcNowTicks());

  EXPECT_EQ(KelmoLogManager::Read(0, 0, 1).front().arg1, 0);
  // An offset of one record makes index 0 mean the second entry.
  EXPECT_EQ(KelmoLogManager::Read(kRecord, 0, 1).front().arg1, 1);
  // Index 12 is one past the last entry; that is an empty result and not an error.
  EXPECT_TRUE(KelmoLogManager::Read(0, 12, 5).empty());
  EXPECT_TRUE(KelmoLogManager::Read(0, 3, 0).empty());
}

TEST_F(KelmoLogManagerTest, RecordsReachTheFileOnlyWhole) {
  KelmoLogManager& log = Start();
  for (int i = 0; i < KelmoLogManager::kBufferedEntryCount - 1; ++i)
    KelmoLogManager::Add(4004, i, i);
  EXPECT_EQ(FileSize(), 0);
  // This entry fills the buffer, and that alone writes the whole batch without a call to Flush.
  KelmoLogManager::Add(4004, 0, 0);
  EXPECT_EQ(FileSize(), KelmoLogManager::kBufferedEntryCount * kRecord);
  KelmoLogManager::Add(4004, 0, 0);
  EXPECT_EQ(FileSize() % kRecord, 0);
  log.Flush();
  EXPECT_EQ(KelmoLogManager::Count(), KelmoLogManager::kBufferedEntryCount + 1);
}

TEST_F(KelmoLogManagerTest, PauseFlushesAndCloseKeepsEverything) {
  Start();
  KelmoLogManager::Add(Type::GameSaved, 7, 8);
  // Pausing has to write the buffer by itself, as nothing else flushes before the count.
  loop.SetApplicationPaused(true);
  EXPECT_EQ(KelmoLogManager::Count(), 1);
  loop.SetApplicationPaused(false);
  KelmoLogManager::Add(Type::GameSaved, 9, 10);
  manager->FinalizeLogStream();
  // Finalizing twice must neither fail nor write the buffered entry again; the count below stays
  // at 2.
  manager->FinalizeLogStream();
  EXPECT_FALSE(manager->IsOpen());
  EXPECT_EQ(KelmoLogManager::Count(), 2);

  // A new manager appends to the existing log, so its entry becomes index 2 after the two already
  // there.
  Start();
  KelmoLogManager::Add(Type::GameLoaded, 1, 2);
  // Destruction without finalizing must still write what is buffered.
  manager.reset();
  EXPECT_EQ(KelmoLogManager::Count(), 3);
  EXPECT_EQ(KelmoLogManager::Read(0, 2, 1).front().type, 4002);
}

TEST_F(KelmoLogManagerTest, AddWithoutAnOpenManagerIsHarmless) {
  EXPECT_NO_THROW(KelmoLogManager::Add(4004, 1, 2));
  Start();
  manager->FinalizeLogStream();
  EXPECT_NO_THROW(KelmoLogManager::Add(4004, 1, 2));
  manager.reset();
  EXPECT_NO_THROW(KelmoLogManager::Add(4004, 1, 2));
  // Count works because Start created the file; none of the three entries added outside an open
  // manager was kept for later.
  EXPECT_EQ(KelmoLogManager::Count(), 0);

  core::KelmoApplication::SetRuntimePlatform(core::runtime_platform::kConsole);
  // The earlier Start left a file behind, which would hide whether the console platform creates
  // one.
  KelmoFile::Delete(KelmoLogManager::LogFilePath());
  Start();
  KelmoLogManager::Add(4004, 1, 2);
  manager->Flush();
  EXPECT_FALSE(manager->IsOpen());
  EXPECT_FALSE(KelmoFile::Exists(KelmoLogManager::LogFilePath()));
  EXPECT_THROW(KelmoLogManager::Count(), core::FileError);
}

TEST_F(KelmoLogManagerTest, PlatformLayerWritesThroughItsInterface) {
  Start();
  platform::IPlatformLogManager& sink = *manager;
  sink.Add(4011, 0, 3);
  manager->Flush();
  const KelmoLogEntry entry = KelmoLogManager::Read(0, 0, 1).front();
  EXPECT_EQ(entry.type, 4011);
  EXPECT_EQ(entry.arg1, 0);
  EXPECT_EQ(entry.arg2, 3);
}

TEST_F(KelmoLogManagerTest, APartialTailIsPaddedAtStart) {
  struct Case {
    int bytes;
    int sizeAfter;
  };
  // Sizes round up to whole records of 24 bytes: 100 becomes 120 with 20 bytes of padding, 1
  // becomes 24 with 23, while 96 and 0 already fit.
  for (const Case& c : {Case{100, 120}, Case{96, 96}, Case{1, 24}, Case{0, 0}}) {
    KelmoFile::WriteAllBytes(KelmoLogManager::LogFilePath(), Records(5).left(c.bytes));
    if (c.bytes != c.sizeAfter)
      kelmo::test::ExpectLog(QStringLiteral("Offsetting %1 byte(s)").arg(c.sizeAfter - c.bytes));
    Start();
    EXPECT_EQ(FileSize(), c.sizeAfter) << c.bytes;
    KelmoLogManager::Add(4004, 42, 0);
    manager.reset();
    // The new entry must follow the padding directly: after 120 bytes it is read at index 120 / 24
    // = 5.
    EXPECT_EQ(KelmoLogManager::Read(0, c.sizeAfter / kRecord, 1).front().arg1, 42) << c.bytes;
  }
  EXPECT_EQ(KelmoLogManager::Count(), 1);
  EXPECT_EQ(kelmo::test::LoggedProblems(),
            (QStringList{"Log file is not multiple of LogEntryByteLength! Offsetting 20 byte(s)...",
                         "Log file is not multiple of LogEntryByteLength! Offsetting 23 byte(s)..."}));
}

// Caps the size of files this process writes, as a full disk would.
class FileSizeCap {
 public:
  explicit FileSizeCap(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved);
    // Must come before the limit is lowered: the default action of SIGXFSZ ends the process, while
    // ignoring it lets the write fail with an error.
    previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit capped = saved;
    // Only the soft limit drops. The hard limit stays, so the destructor may raise the soft one
    // again without privileges.
    capped.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &capped);
  }
  ~FileSizeCap() {
    // The limit goes back first, so no write can meet the cap with the default handler in place.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
  }

 private:
  rlimit saved{};
  void (*previousHandler)(int) = nullptr;
};

TEST_F(KelmoLogManagerTest, AFailedFlushAtCloseKeepsThePlayHistory) {
  KelmoFile::WriteAllBytes(KelmoLogManager::LogFilePath(), Records(10));
  Start();
  for (int i = 0; i < 20; ++i)
    KelmoLogManager::Add(4004, i, i);
  kelmo::test::ExpectLog("Log flush failed with exception");
  {
    // The cap equals the 240 bytes already in the file, so even one more record is too much. It
    // holds for the whole process, hence the narrow scope around the close.
    FileSizeCap cap(10 * kRecord);
    manager->FinalizeLogStream();
  }
  EXPECT_FALSE(manager->IsOpen());
  EXPECT_EQ(kelmo::test::LoggedProblems().filter("Log flush failed with exception").size(), 1);
  ASSERT_TRUE(KelmoFile::Exists(KelmoLogManager::LogFilePath()));
  EXPECT_EQ(KelmoFile::ReadAllBytes(KelmoLogManager::LogFilePath()), Records(10));
}

TEST_F(KelmoLogManagerTest, CopyStreamStopsAtTheCountOrTheEnd) {
  KelmoFile::WriteAllBytes(DataFile("in"), QByteArray(70000, 'k'));
  // Covers a count within the 70000 bytes, one beyond the end and zero. The zero case also relies
  // on Create emptying the file left by the case before.
  for (const auto& [asked, copied] : {std::pair{40000, 40000}, std::pair{100000, 70000}, std::pair{0, 0}}) {
    auto input = KelmoFile::Open(DataFile("in"), core::FileMode::Open, core::FileAccess::Read, core::FileShare::Read);
    auto output = KelmoFile::Create(DataFile("out"));
    KelmoLogManager::CopyStream(*input, *output, asked);
    EXPECT_EQ(output->size(), copied) << asked;
  }
}

TEST_F(KelmoLogManagerTest, EditorFindsAStrayByteAndWritesARepairedCopy) {
  const QByteArray clean = Records(12);
  QByteArray damaged = clean;
  // The byte goes in at 7 * 24 = 168, so entries 0 to 6 stay aligned and everything after is
  // shifted by one.
  damaged.insert(7 * kRecord, '\x5a');
  KelmoFile::WriteAllBytes(KelmoLogManager::LogFilePath(), damaged);

  kelmo::test::ExpectLog("Invalid log entry found at entry #7");
  kelmo::test::ExpectLog("Invalid log entry recovered with 1-byte offset.");
  kelmo::test::ExpectLog("Log entry total size is not multiple");
  EXPECT_EQ(online::CheckInvalidLogEntry(KelmoLogManager::LogFilePath()),
            (std::vector<online::DamagedRun>{{.start = 168, .length = 1}}));

  kelmo::test::ExpectLog("Fixed kelmo log file '");
  kelmo::test::ExpectLog("Offsetting 23 byte(s)");
  core::KelmoApplication::SetIsEditor(true);
  Start();
  EXPECT_EQ(KelmoFile::ReadAllBytes(KelmoLogManager::FixedLogFilePath()), clean);
  EXPECT_TRUE(manager->IsOpen());
  // The live log is padded, not repaired: 289 bytes plus 23 make 312, which is 13 records. Only
  // the separate copy has the stray byte removed.
  EXPECT_EQ(KelmoLogManager::Count(), 13);
}

TEST_F(KelmoLogManagerTest, ScanOfACleanOrMissingLogFindsNothing) {
  // No file has been written yet, and the scan has to answer with an empty list instead of
  // throwing.
  EXPECT_TRUE(online::CheckInvalidLogEntry(KelmoLogManager::LogFilePath()).empty());
  KelmoFile::WriteAllBytes(KelmoLogManager::LogFilePath(), Records(30));
  EXPECT_TRUE(online::CheckInvalidLogEntry(KelmoLogManager::LogFilePath()).empty());
}

}  // namespace
