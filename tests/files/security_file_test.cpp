// SAVE and LOAD on the scripted platform: the proposed name and the filters, the file on
// disk, round trips through every slot of every kind, each failure with its message, a
// failed save that keeps the old file and leaves nothing behind, and files that are no
// security files at all (binary, empty, huge, a folder, a pipe, a device).
#include "app/control_column.h"
#include "app/security_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>

#include "app/security_format.h"
#include "support/scripted_app.h"
#include "support/security_fields.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

constexpr uid_t kNobody = 65534;
constexpr int kCannotDrop = 100;

// Runs f in a forked child that first becomes the user nobody when this process is root,
// so that file permissions hold for it. Returns f's result (0 to 99) as the child's exit
// status, kCannotDrop when the child could not give up root, -1 when it did not exit.
int inUnprivilegedChild(const std::function<int()>& f) {
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
      ::_exit(kCannotDrop);
    const int result = f();
    std::fflush(nullptr);
    ::_exit(result);
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What a file holds and the stale flags, which a load sets.
template <typename Record>
auto fileFields(const Record& r) {
  return std::tuple_cat(test::fileFields(r), std::tuple(r.actualStale, r.whatIfStale));
}

class SecurityFile : public test::ScriptedAppTest {
 protected:
  void SetUp() override {
    ScriptedAppTest::SetUp();
    // A folder of this test's own under the system's temporary folder (TMPDIR or /tmp),
    // so runs side by side never share one.
    ASSERT_TRUE(folder.isValid()) << folder.errorString().toStdString();
    dir = folder.path().toStdString();
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
  }

  void screen(Module module, int slot) {
    screenModule = module;
    s->currentOptionSlot = s->currentFutureSlot = s->currentBondSlot = static_cast<std::uint8_t>(slot);
  }
  // The file kind the active screen hands to its frame.
  SecurityKind kind() const {
    return screenModule == Module::future ? SecurityKind::future
           : screenModule == Module::bond ? SecurityKind::bond
                                             : SecurityKind::option;
  }
  OptionRecord& option() { return s->optionSlots[s->currentOptionSlot]; }
  FutureRecord& future() { return s->futureSlots[s->currentFutureSlot]; }
  BondRecord& bond() { return s->bondSlots[s->currentBondSlot]; }

  void save(const fs::path& to) {
    platform.queueFileChoice(to.string());
    saveSecurity(*s, kind());
  }
  void load(const fs::path& from) {
    platform.queueFileChoice(from.string());
    loadSecurity(*s, kind());
  }

  // The alerts since the last call, as their messages.
  std::vector<std::string> newAlerts() {
    std::vector<std::string> out;
    for (std::size_t i = alertsSeen; i < platform.alerts().size(); ++i) {
      EXPECT_EQ(platform.alerts()[i].buttons, "    OK    ");
      out.push_back(platform.alerts()[i].message);
    }
    alertsSeen = platform.alerts().size();
    return out;
  }

  // The names in the folder, hidden ones included.
  std::vector<std::string> folderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  QTemporaryDir folder{QDir::tempPath() + "/qv_security_file_XXXXXX"};
  fs::path dir;
  std::size_t alertsSeen = 0;
};

using Names = std::vector<std::string>;

TEST_F(SecurityFile, SaveProposesTheNameAndWritesTheFile) {
  screen(Module::warrant, 0);
  option().securityName = "ABC";
  save(dir / "abc.opt");
  ASSERT_EQ(platform.fileRequests().size(), 1u);
  EXPECT_TRUE(platform.fileRequests()[0].save);
  EXPECT_EQ(platform.fileRequests()[0].pattern, "*.OPT");
  EXPECT_EQ(platform.fileRequests()[0].defaultName, "ABC_____.OPT");
  EXPECT_EQ(readAll(dir / "abc.opt"), optionFileText(option()));
  EXPECT_EQ(newAlerts(), Names{});

  screen(Module::bond, 2);
  bond().securityName = "ABCDEFGH";
  save(dir / "b.bon");
  EXPECT_EQ(platform.fileRequests()[1].pattern, "*.BON");
  EXPECT_EQ(platform.fileRequests()[1].defaultName, "ABCDEFGH.BON");
  EXPECT_EQ(readAll(dir / "b.bon"), bondFileText(bond()));

  screen(Module::future, 1);
  future().securityName = "F1";
  save(dir / "f.fut");
  EXPECT_EQ(platform.fileRequests()[2].defaultName, "F1______.FUT");
  EXPECT_EQ(readAll(dir / "f.fut"), futureFileText(future()));

  // Load filters: lower case here, the dialog matches either case.
  loadSecurity(*s, kind());  // no queued choice: cancelled
  EXPECT_FALSE(platform.fileRequests()[3].save);
  EXPECT_EQ(platform.fileRequests()[3].pattern, "*.fut");
  EXPECT_EQ(platform.fileRequests()[3].defaultName, "");
  EXPECT_EQ(folderNames(dir), (Names{"abc.opt", "b.bon", "f.fut"}));
}

TEST_F(SecurityFile, EverySlotOfEveryKindLoadsBackWhatItSaved) {
  for (int slot = 0; slot < 3; ++slot) {
    screen(Module::warrant, slot);
    OptionRecord& o = option();
    o.securityName = "OPT" + std::to_string(slot);
    o.optionType = static_cast<OptionType>(1 + slot);
    o.dividend = 1.25 + slot;
    o.maturityDay = static_cast<std::int16_t>(28 + slot);
    o.maturityMonth = static_cast<std::int16_t>(10 + slot);
    o.maturityYear = static_cast<std::int16_t>(2027 + slot);
    o.expensesFixed = 7, o.expensesMinimum = 31999;
    o.interestRate = 6.3, o.underlyingPrice = std::array{164.9, 165.1, 10000.0}[slot], o.warrantPrice = 0.1;
    o.strikePrice = 99999.9, o.expensesPercent = 49.9, o.assetsPerWarrant = 0.01;
    o.actualStale = false, o.whatIfStale = false;
    const auto saved = fileFields(o);
    save(dir / ("o" + std::to_string(slot) + ".opt"));
    setSlotDefaults(*s);
    load(dir / ("o" + std::to_string(slot) + ".opt"));
    auto expected = saved;
    std::get<14>(expected) = 1;  // actual results stale
    EXPECT_EQ(fileFields(option()), expected) << "option slot " << slot;

    screen(Module::future, slot);
    FutureRecord& f = future();
    f.securityName = "FUT" + std::to_string(slot);
    f.discountPercent = static_cast<std::int16_t>(90 - slot);
    f.maturityDay = 1, f.maturityMonth = 2, f.maturityYear = 2200;
    f.expensesFixed = 32000, f.expensesMinimum = 0;
    f.interestRate = std::array{-0.0725, 0.5, -0.5}[slot], f.spotPrice = 9999, f.futurePrice = 10012.3456, f.expensesPercent = 0.1;
    f.actualStale = false, f.whatIfStale = false;
    const auto savedF = fileFields(f);
    save(dir / ("f" + std::to_string(slot) + ".fut"));
    setSlotDefaults(*s);
    load(dir / ("f" + std::to_string(slot) + ".fut"));
    auto expectedF = savedF;
    std::get<11>(expectedF) = 1;
    std::get<7>(expectedF) = std::array{-0.073, 0.5, -0.5}[slot];  // rates load in tenths of a per cent
    std::get<9>(expectedF) = 10012.3;                              // prices in tenths
    EXPECT_EQ(fileFields(future()), expectedF) << "future slot " << slot;

    screen(Module::bond, slot);
    BondRecord& b = bond();
    b.securityName = "B" + std::to_string(slot);
    b.maturityDay = 31, b.maturityMonth = 12, b.maturityYear = 2040;
    b.bondComputeMode = static_cast<BondCompute>(1 + slot % 2);
    b.couponPerYear = 9999, b.redemption = 250000, b.marketRate = std::array{0.001, 0.0725, 0.3}[slot], b.bondPrice = 1234567.8912;
    b.actualStale = false, b.whatIfStale = false;
    const auto savedB = fileFields(b);
    save(dir / ("b" + std::to_string(slot) + ".bon"));
    setSlotDefaults(*s);
    load(dir / ("b" + std::to_string(slot) + ".bon"));
    auto expectedB = savedB;
    std::get<9>(expectedB) = 1;
    std::get<8>(expectedB) = 1234567.89;  // prices load in hundredths
    EXPECT_EQ(fileFields(bond()), expectedB) << "bond slot " << slot;
  }
  EXPECT_EQ(newAlerts(), Names{});

  // A file saved from one slot loads into another, and only into that one.
  screen(Module::warrant, 2);
  const auto first = fileFields(s->optionSlots[0]);
  const auto second = fileFields(s->optionSlots[1]);
  load(dir / "o0.opt");
  EXPECT_EQ(option().securityName, "OPT0");
  EXPECT_EQ(fileFields(s->optionSlots[0]), first);
  EXPECT_EQ(fileFields(s->optionSlots[1]), second);
}

TEST_F(SecurityFile, LoadMarksTheResultsStale) {
  writeAll(dir / "o.opt", optionFileText(OptionRecord{.securityName = "X", .optionType = OptionType::call}));
  screen(Module::warrant, 0);
  option().volatilityGiven = 0;
  load(dir / "o.opt");
  EXPECT_EQ(std::tuple(option().actualStale, option().whatIfStale), std::tuple(1, 0));
  option().actualStale = false;
  option().volatilityGiven = 1;  // the table shows a what-if valuation: that goes stale too
  load(dir / "o.opt");
  EXPECT_EQ(std::tuple(option().actualStale, option().whatIfStale), std::tuple(1, 1));

  screen(Module::bond, 1);
  bond().securityName = "X";
  save(dir / "b.bon");
  bond().shortenedLife = 1;
  load(dir / "b.bon");
  EXPECT_EQ(std::tuple(bond().actualStale, bond().whatIfStale), std::tuple(1, 1));

  screen(Module::future, 1);
  future().securityName = "X";
  save(dir / "f.fut");
  future().shortenedLife = 0;
  load(dir / "f.fut");
  EXPECT_EQ(std::tuple(future().actualStale, future().whatIfStale), std::tuple(1, 0));
  EXPECT_EQ(newAlerts(), Names{});
}

TEST_F(SecurityFile, SaveRefusals) {
  screen(Module::warrant, 0);
  option().securityName = "";
  saveSecurity(*s, kind());
  EXPECT_EQ(newAlerts(), Names{"First name the security !"});
  EXPECT_TRUE(platform.fileRequests().empty());  // no dialog without a name

  option().securityName = "ABC";
  platform.queueFileChoice(std::nullopt);
  saveSecurity(*s, kind());
  EXPECT_EQ(newAlerts(), Names{});

  platform.setFreeSpace(1023);
  save(dir / "x.opt");
  EXPECT_EQ(newAlerts(), Names{"Drive capacity exhausted !"});
  platform.setFreeSpace(1024);
  save(dir / "y.opt");
  EXPECT_EQ(newAlerts(), Names{});
  EXPECT_EQ(folderNames(dir), Names{"y.opt"});

  s->language = Language::german;
  loadLanguage(s->texts, Language::german, s->versionStamp);
  option().securityName = "";
  saveSecurity(*s, kind());
  EXPECT_EQ(newAlerts(), Names{"Bitte erst einen Namen für| das Wertpapier eingeben !"});
}

TEST_F(SecurityFile, SavingReplacesTheOldFileWhole) {
  screen(Module::warrant, 0);
  option().securityName = "NEW";
  writeAll(dir / "x.opt", std::string(5000, 'x'));
  fs::permissions(dir / "x.opt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  save(dir / "x.opt");
  EXPECT_EQ(readAll(dir / "x.opt"), optionFileText(option()));
  EXPECT_EQ(fs::status(dir / "x.opt").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(folderNames(dir), Names{"x.opt"});
}

TEST_F(SecurityFile, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft) {
  screen(Module::warrant, 0);
  option().securityName = "ABC";
  writeAll(dir / "plain", "I am a file");
  fs::create_directory(dir / "folder");
  writeAll(dir / "folder" / "inside", "kept");
  const fs::path targets[] = {dir / "missing" / "x.opt", dir / "plain" / "x.opt", dir / "folder", dir / ""};
  for (const fs::path& target : targets) {
    save(target);
    EXPECT_EQ(newAlerts(), Names{"File cannot be written !"}) << target;
  }
  EXPECT_EQ(folderNames(dir), (Names{"folder", "plain"}));
  EXPECT_EQ(folderNames(dir / "folder"), Names{"inside"});
  EXPECT_EQ(readAll(dir / "plain"), "I am a file");

  s->language = Language::french;
  loadLanguage(s->texts, Language::french, s->versionStamp);
  save(dir / "missing" / "x.opt");
  EXPECT_EQ(newAlerts(), Names{"Impossible d'écrire ce fichier"});
}

// A write that fails halfway (the file size limit stops it, also for root): the old file
// stays as it was and the temporary file is gone.
TEST_F(SecurityFile, AFailedSaveKeepsTheOldFile) {
  screen(Module::bond, 0);
  bond().securityName = "KEEP";
  writeAll(dir / "k.bon", "old contents");
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit small = before;
  small.rlim_cur = 64;  // a bond file is longer
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  save(dir / "k.bon");
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(newAlerts(), Names{"File cannot be written !"});
  EXPECT_EQ(readAll(dir / "k.bon"), "old contents");
  EXPECT_EQ(folderNames(dir), Names{"k.bon"});
}

// Root writes into read-only folders, so the save runs as the unprivileged user nobody,
// who is given the folder first. A save into the folder while it is still writable shows
// that nobody reaches it, so the failure below comes from the folder being read-only.
TEST_F(SecurityFile, AReadOnlyFolderKeepsTheOldFile) {
  screen(Module::bond, 0);
  bond().securityName = "KEEP";
  writeAll(dir / "k.bon", "old contents");
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(dir.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown((dir / "k.bon").c_str(), kNobody, kNobody), 0);
  }
  const int writable = inUnprivilegedChild([&] {
    save(dir / "probe.bon");
    return platform.alerts().empty() ? 0 : 1;
  });
  ASSERT_EQ(writable, 0) << "nobody cannot save into " << dir << " (a temporary folder it "
                         << "cannot pass through?); " << kCannotDrop << ": could not become nobody";
  fs::remove(dir / "probe.bon");
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  const int status = inUnprivilegedChild([&] {
    save(dir / "k.bon");
    const auto& alerts = platform.alerts();
    for (const SeenAlert& a : alerts) std::fprintf(stderr, "alert: %s\n", a.message.c_str());
    const bool one = alerts.size() == 1 && alerts[0].message == "File cannot be written !" &&
                     alerts[0].buttons == "    OK    ";
    return one ? 0 : 1;
  });
  fs::permissions(dir, fs::perms::owner_all);
  EXPECT_EQ(status, 0) << "0: the one alert \"File cannot be written !\"; 1: other alerts (above); "
                       << kCannotDrop << ": could not become nobody; -1: the child failed";
  EXPECT_EQ(readAll(dir / "k.bon"), "old contents");
  EXPECT_EQ(folderNames(dir), Names{"k.bon"});
}

TEST_F(SecurityFile, FilesThatDoNotLoadLeaveTheSlotAsItWas) {
  const fs::path samples = fs::current_path() / "samples";
  const std::string valid = optionFileText(OptionRecord{.securityName = "GOOD", .optionType = OptionType::call});
  writeAll(dir / "huge.opt", valid + std::string(8 << 20, '7'));
  writeAll(dir / "long_line.opt", " 1\r\n" + std::string(200000, 'A') + "\r\n");
  fs::create_directory(dir / "folder.opt");
  ASSERT_EQ(::mkfifo((dir / "pipe.opt").c_str(), 0600), 0);

  struct Row {
    Module module;
    fs::path file;
    std::string message;
  };
  const Row rows[] = {
      {Module::warrant, samples / "future_file.opt", "This is not an option file !"},
      {Module::bond, samples / "future_file.opt", "This is not a bond file !"},
      {Module::future, samples / "garbage_in_number.opt", "This is not a future file !"},
      {Module::warrant, samples / "letters_first_line.opt", "This is not an option file !"},
      {Module::warrant, samples / "binary.opt", "This is not an option file !"},
      {Module::warrant, samples / "cut_after_line_14.opt", "Wrong file or reading error !"},
      {Module::warrant, samples / "garbage_in_number.opt", "Wrong file or reading error !"},
      {Module::warrant, samples / "empty.opt", "Wrong file or reading error !"},
      {Module::warrant, dir / "huge.opt", "Wrong file or reading error !"},
      {Module::warrant, dir / "long_line.opt", "Wrong file or reading error !"},
      {Module::warrant, dir / "missing.opt", "Wrong file or reading error !"},
      {Module::warrant, dir / "folder.opt", "Wrong file or reading error !"},
      {Module::warrant, dir / "pipe.opt", "Wrong file or reading error !"},
      {Module::warrant, "/dev/zero", "Wrong file or reading error !"},
  };
  for (const Row& row : rows) {
    screen(row.module, 1);
    option().securityName = future().securityName = bond().securityName = "OLD";
    option().strikePrice = 1234;
    option().actualStale = future().actualStale = bond().actualStale = false;
    const auto o = fileFields(option());
    const auto f = fileFields(future());
    const auto b = fileFields(bond());
    load(row.file);
    EXPECT_EQ(newAlerts(), Names{row.message}) << row.file;
    EXPECT_EQ(fileFields(option()), o) << row.file;
    EXPECT_EQ(fileFields(future()), f) << row.file;
    EXPECT_EQ(fileFields(bond()), b) << row.file;
  }

  // Cancelled: no message, nothing changes.
  screen(Module::warrant, 0);
  const auto o = fileFields(option());
  platform.queueFileChoice(std::nullopt);
  loadSecurity(*s, kind());
  EXPECT_EQ(newAlerts(), Names{});
  EXPECT_EQ(fileFields(option()), o);
}

TEST_F(SecurityFile, SaveAndLoadOnlyOnTheAnalysisScreens) {
  // The combination screen hands no file kind to its frame: SAVE and LOAD in the control
  // column (there its Final/Actual switch) ask for no file.
  option().securityName = "ABC";
  for (const Module module : {Module::combination, Module::warrant}) {
    screen(module, 0);
    for (const int y : {columnY + 260, columnY + 285}) {
      s->mouseX = columnX + 40;
      s->mouseY = static_cast<std::int16_t>(y);
      handleControlColumn(*s, module, std::nullopt);
    }
  }
  EXPECT_TRUE(platform.fileRequests().empty());
  EXPECT_EQ(newAlerts(), Names{});
}

}  // namespace
}  // namespace qv
