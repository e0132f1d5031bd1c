#include "click_stream.h"

#include <QGuiApplication>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/security_format.h"
#include "app/state.h"
#include "common/rect.h"
#include "main/startup.h"
#include "platform/scripted_platform.h"

namespace qv {

namespace {

// Places worth hitting more often than chance would: buttons, selectors, dialog keys.
constexpr Rect hotAreas[] = {
    {15, 250, 255, 390},   // menu buttons, RETURN / PRINT rows
    {455, 300, 600, 385},  // language selector
    {335, 60, 405, 400},   // control column
    {15, 5, 625, 235},     // about panel, info viewer, dialog panels
    {40, 195, 600, 250},   // keyboards and steppers
    {240, 355, 640, 420},  // OK buttons, combination rows
    {145, 0, 330, 370},    // combination counts, per cents, FIXED / VARIABLE
    {410, 250, 640, 400},  // what-if panels
    {343, 308, 396, 355},  // SAVE and LOAD
};

// What the canvas shows now, to tell which screens the stream reached: the screens'
// backdrop checkerboard right of the control column, or a text only a view draws.
void countScreens(const Canvas& c, StreamStats& stats) {
  const Rgb a = c.pixel(500, 100), b = c.pixel(501, 100);
  if (a == colour::darkGreen || b == colour::darkGreen) ++stats.bondScreen;
  if (a == colour::blue || b == colour::blue) ++stats.futureScreen;
  for (const VisibleText& t : c.visibleTexts()) {
    if (t.x == 317 && t.y == 47) ++stats.bondView;      // the value axis caption
    if (t.x == 382 && t.y == 100) ++stats.futureView;   // the basis block's life
  }
}

// The stream's own folder, with a damaged file of each kind beside the ones SAVE
// writes; removed with everything in it when the stream ends.
class StreamFolder {
 public:
  explicit StreamFolder(std::uint64_t seed) {
    namespace fs = std::filesystem;
    dir_ = fs::temp_directory_path() /
           ("quorvane-stream-" + std::to_string(seed) + "-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // One sound file of each kind, named, so that a LOAD gives the slot a name and a
    // later SAVE gets as far as its file dialog.
    ScriptedPlatform platform;
    platform.setNow({2026, 6, 15, 12, 0, 0});
    AppState s(platform);
    setSlotDefaults(s);
    s.optionSlots[0].securityName = "STREAM";
    s.optionSlots[0].maturityYear = 2030;
    s.futureSlots[0].securityName = "STREAM";
    s.futureSlots[0].maturityYear = 2030;
    s.bondSlots[0].securityName = "STREAM";
    s.bondSlots[0].maturityYear = 2036;
    std::ofstream(dir_ / "one.opt") << optionFileText(s.optionSlots[0]);
    std::ofstream(dir_ / "one.fut") << futureFileText(s.futureSlots[0]);
    std::ofstream(dir_ / "one.bon") << bondFileText(s.bondSlots[0]);
    std::ofstream(dir_ / "binary.opt", std::ios::binary) << std::string("\x01\x00\xff\x7f", 4) << "\n\n";
    std::ofstream(dir_ / "cut.fut") << "FUTURE\n1000\n";
    std::ofstream(dir_ / "empty.bon");
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
      initial_[entry.path().filename().string()] = contents(entry.path());
  }
  ~StreamFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  StreamFolder(const StreamFolder&) = delete;
  StreamFolder& operator=(const StreamFolder&) = delete;

  // A path for the next file dialog, or nullopt to cancel it.
  template <typename Pick>
  std::optional<std::string> choice(Pick& pick) const {
    static const char* const names[] = {"one.opt", "two.opt", "one.fut", "two.fut", "one.bon",
                                        "two.bon", "binary.opt", "cut.fut", "empty.bon", "one.txt"};
    const int k = pick(0, 15);
    if (k >= 13) return (dir_ / names[2 * (k - 13)]).string();  // a sound file, more often
    if (k == 10) return std::nullopt;
    if (k == 11) return (dir_ / "no-such-folder" / "lost.opt").string();
    if (k == 12) return (dir_ / "never-written.fut").string();
    return (dir_ / names[k]).string();
  }

  // Files that are new or changed since the folder was made: what SAVE wrote.
  std::uint64_t written() const {
    std::uint64_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
      if (!entry.is_regular_file()) continue;
      const auto before = initial_.find(entry.path().filename().string());
      n += before == initial_.end() || before->second != contents(entry.path()) ? 1 : 0;
    }
    return n;
  }

 private:
  static std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::filesystem::path dir_;
  std::map<std::string, std::string> initial_;
};

}  // namespace

StreamStats runClickStream(std::uint64_t seed, std::uint64_t events) {
  if (QGuiApplication::instance() == nullptr) {
    static int argc = 1;
    static char name[] = "click_stream";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);  // lives for the process
  }
  std::mt19937_64 rng(seed);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  StreamStats stats;
  const StreamFolder folder(seed);
  std::uint64_t left = events;
  while (left > 0) {
    ScriptedPlatform platform;
    platform.setNow({pick(1990, 2090), pick(1, 12), pick(1, 28), pick(0, 23), pick(0, 59), 0});
    if (pick(0, 50) == 0) platform.setScreen(pick(600, 700), pick(420, 480));
    platform.onIdle = [&] {
      if (left == 0) return;
      --left;
      ++stats.events;
      countScreens(platform.canvas(), stats);
      // Only the combination screen draws 420 lines.
      if (platform.drawingHeight() == 420) ++stats.combinationEvents;
      // Answers for whatever the next event may open.
      if (pick(0, 3) == 0) platform.queueAnswer(pick(1, 3) == 1 && pick(0, 30) == 0 ? 1 : pick(2, 3));
      if (pick(0, 5) == 0) platform.queuePrint(pick(0, 1) ? std::optional<std::string>("") : std::nullopt);
      if (pick(0, 8) == 0) platform.queuePrinterFont(PrinterFont{"Liberation Mono", pick(6, 14), 400, false});
      if (pick(0, 40) == 0) platform.setFreeMemory(pick(0, 1) ? 1000 : 1ull << 32);
      if (pick(0, 40) == 0) platform.setClipboardAvailable(pick(0, 3) != 0);
      if (pick(0, 60) == 0) platform.failNextPrintStart();
      if (pick(0, 3) == 0) platform.queueFileChoice(folder.choice(pick));
      // Now and then the wheel or the keyboard, mostly where the fields lie.
      if (pick(0, 7) == 0) {
        const Rect& a = hotAreas[pick(0, std::size(hotAreas) - 1)];
        if (pick(0, 2) == 0) {
          ++stats.wheels;
          ScriptedEvent e{EventKind::wheel, pick(a.left, a.right), pick(a.top, a.bottom)};
          e.notches = pick(0, 30) == 0 ? pick(-200, 200) | 1 : (pick(1, 3) * (pick(0, 1) ? 1 : -1));
          platform.queueEvent(e);
        } else {
          // The pointer over the place, then a few keys: figures, separators, minus, a
          // letter, and the keys that end or move an edit.
          platform.queueEvent({EventKind::mouse, pick(a.left, a.right), pick(a.top, a.bottom), 0});
          static const char* const characters[] = {"0", "1", "5", "9", ".", ",", "-", "x", "€"};
          static const KeyName names[] = {KeyName::enter, KeyName::escape, KeyName::tab, KeyName::backtab,
                                          KeyName::backspace, KeyName::other};
          for (int k = pick(1, 8); k > 0; --k) {
            ++stats.keys;
            ScriptedEvent e{EventKind::key};
            if (pick(0, 2) != 0)
              e.key = {KeyName::character, characters[pick(0, std::size(characters) - 1)]};
            else
              e.key.name = names[pick(0, std::size(names) - 1)];
            platform.queueEvent(e);
          }
        }
        return;
      }
      const int kind = pick(0, 99);
      if (kind < 2) {
        platform.queueEvent({EventKind::repaint});
      } else if (kind < 3) {
        platform.queueEvent({EventKind::close});
      } else {
        int x, y;
        if (kind < 70) {
          const Rect& a = hotAreas[pick(0, std::size(hotAreas) - 1)];
          x = pick(a.left, a.right);
          y = pick(a.top, a.bottom);
        } else {
          x = pick(-20, 660);
          y = pick(-20, 440);
        }
        // Mostly left, some right, some both together, the rest any sum of buttons.
        const int b = pick(0, 9);
        const int buttons = b < 6 ? 1 : b == 6 ? 2 : b == 7 ? 3 : pick(0, 7);
        platform.queueEvent({EventKind::mouse, x, y, buttons});
        if (buttons != 0 && pick(0, 7) == 0) {
          // A drag: moves with the buttons held, then the release where it ended.
          ++stats.drags;
          for (int m = pick(1, 6); m > 0; --m) {
            x = std::clamp(x + pick(-40, 40), -5, 645);
            y = std::clamp(y + pick(-30, 30), -5, 425);
            platform.queueEvent({EventKind::mouse, x, y, buttons});
          }
          platform.queueEvent({EventKind::mouse, x, y, 0});
        } else if (pick(0, 4) != 0) {
          platform.queueEvent({EventKind::mouse, x, y, 0});
        }
      }
    };
    ++stats.runs;
    try {
      runProgram(platform);
    } catch (const ScriptEnd&) {
    }
    stats.alerts += platform.alerts().size();
    for (const SeenAlert& a : platform.alerts())
      for (const char* refused : {"The value must", "Der Wert muss", "La valeur doit", "Please type", "Bitte eine Zahl",
                                  "Veuillez taper"})
        if (a.message.rfind(refused, 0) == 0) ++stats.typedRefused;
    stats.pages += platform.printedPages().size();
    for (const FileRequest& r : platform.fileRequests()) ++(r.save ? stats.saves : stats.loads);
  }
  stats.filesWritten = folder.written();
  return stats;
}

}  // namespace qv
