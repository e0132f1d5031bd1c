/*
 * Plays a script against the program: some commands become events the program receives, the others
 * are settings, answers and checks carried out in between. runScriptFile reads the text, runScript
 * parses it and hands the commands to a Runner. The Runner hooks itself into the platform, carries
 * out what start-up needs and calls runProgram; from then on the platform's idle callback draws
 * further commands through feed. Failures are printed and counted as they occur, and the count
 * goes into the exit status.
 */
#include "runner.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "main/startup.h"
#include "platform/scripted_platform.h"
#include "script.h"

namespace qv::replay {

namespace {

std::string trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

class Runner {
 public:
  Runner(std::vector<Command> commands) : commands_(std::move(commands)) {}

  int run() {
    platform_.onIdle = [this] { feed(); };
    platform_.onFailure = [this](int line, const std::string& message) { fail(line, message); };
    // Settings and answers before the first event serve start-up already (the
    // resolution alert comes before the first wait); checks wait for the first wait.
    for (Command& c : commands_) {
      if (isEvent(c.op)) break;
      // today and screen are handled only here, as apply has no case for them. That is enough
      // because the parser refuses both after the first event.
      if (c.op == Op::today) platform_.setNow(c.when);
      if (c.op == Op::screen) platform_.setScreen(c.x, c.y);
      if (!isCheck(c.op)) {
        apply(c);
        // Keeps feed from carrying the command out a second time; an answer would otherwise be
        // queued twice.
        c.applied = true;
      }
    }
    // Stays false when ScriptEnd leaves runProgram, so leftover commands are judged only if the
    // program returned by itself.
    bool ended = false;
    try {
      runProgram(platform_);
      ended = true;
    } catch (const ScriptEnd&) {
    }
    // An answer no dialog took means the dialog the script waited for never came.
    // It is reported as the script wrote it (a path as given, not made absolute).
    for (const UnusedAnswer& u : platform_.unusedAnswers()) fail(u.line, sourceAt(u.line, u.what) + " was never used");
    while (ended && next_ < commands_.size() && commands_[next_].applied) ++next_;
    // Something left over here means the program returned earlier than the script expects. This
    // status goes before the 1 for failures counted so far.
    if (ended && next_ < commands_.size()) {
      std::cerr << "line " << commands_[next_].line << ": command after the program has ended\n";
      return 2;
    }
    return failures_ ? 1 : 0;
  }

 private:
  void fail(int line, const std::string& message) {
    ++failures_;
    std::cerr << "line " << line << ": " << message << "\n";
  }

  std::string sourceAt(int line, const std::string& otherwise) const {
    for (const Command& c : commands_)
      if (c.line == line) return c.source;
    return otherwise;
  }

  // Uses commands until the next event is queued (or none is left).
  void feed() {
    // With click, expect-text, move the first call queues the click and returns. The next call
    // runs the check on the screen as it then stands, and goes on to queue the move.
    while (next_ < commands_.size()) {
      const Command& c = commands_[next_++];
      if (c.applied) continue;
      if (isEvent(c.op)) {
        queueEvent(c);
        return;
      }
      apply(c);
    }
  }

  void queueEvent(const Command& c) {
    switch (c.op) {
      // A press and a release at one point. It leaves the switch by break, not return, so that the
      // lines after the switch store the position.
      case Op::click:
        platform_.queueEvent({EventKind::mouse, c.x, c.y, c.buttons});
        platform_.queueEvent({EventKind::mouse, c.x, c.y, 0});
        lastButtons_ = 0;
        break;
      case Op::press:
        platform_.queueEvent({EventKind::mouse, c.x, c.y, c.buttons});
        lastButtons_ = c.buttons;
        lastX_ = c.x;
        lastY_ = c.y;
        return;
      // Carries the buttons of the last press, so that press, move, release makes a drag. After a
      // click or a release it is a move with no button held.
      case Op::move:
        platform_.queueEvent({EventKind::mouse, c.x, c.y, lastButtons_});
        lastX_ = c.x;
        lastY_ = c.y;
        return;
      case Op::release:
        // The script gives no position for a release; it happens where the last click, press or
        // move left the pointer.
        platform_.queueEvent({EventKind::mouse, lastX_, lastY_, 0});
        lastButtons_ = 0;
        return;
      case Op::repaint: platform_.queueEvent({EventKind::repaint}); return;
      case Op::close: platform_.queueEvent({EventKind::close}); return;
      case Op::wheel: {
        ScriptedEvent e{EventKind::wheel, c.x, c.y};
        e.notches = static_cast<int>(c.number);
        platform_.queueEvent(e);
        return;  // the pointer stays where the last mouse event left it
      }
      case Op::type:
        // One key event a character; a character is a UTF-8 lead byte and its followers.
        for (std::size_t i = 0; i < c.text.size();) {
          // Follower bytes have the form 10xxxxxx, which the mask tests. For "é" (C3 A9) the
          // second byte gives 0x80, so n becomes 2 and both bytes go out as one key.
          std::size_t n = 1;
          while (i + n < c.text.size() && (static_cast<unsigned char>(c.text[i + n]) & 0xC0) == 0x80) ++n;
          ScriptedEvent e{EventKind::key};
          e.key = {KeyName::character, c.text.substr(i, n)};
          platform_.queueEvent(e);
          i += n;
        }
        return;
      case Op::key: {
        ScriptedEvent e{EventKind::key};
        e.key.name = c.key;
        platform_.queueEvent(e);
        return;
      }
      default: return;
    }
    lastX_ = c.x;
    lastY_ = c.y;
  }

  void apply(const Command& c) {
    Canvas& canvas = platform_.canvas();
    switch (c.op) {
      case Op::answer: platform_.queueAnswer(static_cast<int>(c.number), c.line); break;
      case Op::choose:
        platform_.queueFileChoice(c.cancel ? std::nullopt : std::optional<std::string>(c.text), c.line);
        break;
      case Op::print:
        platform_.queuePrint(c.cancel ? std::nullopt : std::optional<std::string>(c.text), c.line);
        break;
      case Op::printfont:
        if (c.cancel) platform_.queuePrinterFont(std::nullopt, c.line);
        else platform_.queuePrinterFont(PrinterFont{c.text, static_cast<int>(c.number), 400, false}, c.line);
        break;
      case Op::setting: platform_.setSetting(c.settingKey, c.text); break;
      case Op::freespace: platform_.setFreeSpace(static_cast<std::uint64_t>(c.number)); break;
      case Op::decimalPoint: platform_.setDecimalPoint(c.text); break;
      case Op::clipboard: platform_.setClipboardPath(c.text); break;
      case Op::snapshot:
        canvas.image()
            .copy(0, 0, Canvas::width, platform_.drawingHeight())
            .save(QString::fromStdString(c.text), "PNG");
        break;
      case Op::texts: {
        std::ofstream out(c.text, std::ios::binary);
        for (const VisibleText& t : canvas.visibleTexts())
          out << t.x << ' ' << t.y << ' ' << t.text << '\n';
        break;
      }
      case Op::expectText: {
        // If several visible texts stand at this point, the last one in the list counts. An empty
        // expected text matches a text of blanks, but a point with no text at all still fails.
        std::optional<std::string> found;
        for (const VisibleText& t : canvas.visibleTexts())
          if (t.x == c.x && t.y == c.y) found = trimmed(t.text);
        if (!found || *found != c.text)
          fail(c.line, "expected text \"" + c.text + "\" at " + std::to_string(c.x) + " " +
                           std::to_string(c.y) + ", found " +
                           (found ? "\"" + *found + "\"" : std::string("no text")));
        break;
      }
      case Op::expectPixel: {
        const Rgb found = canvas.pixel(c.x, c.y);
        if (found != static_cast<Rgb>(c.number)) {
          std::ostringstream m;
          // setw holds for one output only and is set again for each colour, while hex stays on
          // until dec ends it for the coordinates. With the fill, 255 shows as 0000FF.
          m << std::hex << std::uppercase << std::setfill('0') << "expected pixel " << std::setw(6)
            << c.number << " at " << std::dec << c.x << " " << c.y << ", found " << std::hex
            << std::setw(6) << found;
          fail(c.line, m.str());
        }
        break;
      }
      // Queued like an answer. Since isCheck leaves it out, one written before the first event is
      // already in place during start-up.
      case Op::expectAlert: platform_.queueExpectedAlert(c.line, c.text); break;
      case Op::expectClipboard: expectClipboardLine(c); break;
      case Op::expectPrint: expectPrinted(c); break;
      default: break;
    }
  }

  // The text last put on the clipboard has a line equal to c.text.
  void expectClipboardLine(const Command& c) {
    const auto shown = [](std::string t) {
      for (auto at = t.find('\t'); at != std::string::npos; at = t.find('\t', at)) t.replace(at, 1, "\\t");
      return "\"" + t + "\"";
    };
    const std::vector<std::string>& texts = platform_.clipboardTexts();
    if (texts.empty()) {
      fail(c.line, "expected clipboard line " + shown(c.text) + ", the clipboard holds no text");
      return;
    }
    std::istringstream lines(texts.back());
    for (std::string line; std::getline(lines, line);)
      if (line == c.text) return;
    fail(c.line, "expected clipboard line " + shown(c.text) + ", not in the clipboard's text");
  }

  // The last print job has a text at (c.x, c.y), blanks trimmed, equal to c.text. On a
  // job of several pages the text may stand on any of them.
  void expectPrinted(const Command& c) {
    const std::string where = " at " + std::to_string(c.x) + " " + std::to_string(c.y);
    const std::vector<PrintedPage>& pages = platform_.printedPages();
    if (pages.empty()) {
      fail(c.line, "expected printed text \"" + c.text + "\"" + where + ", found no page printed");
      return;
    }
    // Several texts can stand at the same point. One match is enough; without one, all of them go
    // into the message, as in: found "A" and "B".
    std::string found;
    for (const PlacedText& t : pages.back().texts) {
      if (t.x != c.x || t.y != c.y) continue;
      if (trimmed(t.text) == c.text) return;
      found += (found.empty() ? "\"" : " and \"") + trimmed(t.text) + "\"";
    }
    fail(c.line, "expected printed text \"" + c.text + "\"" + where + ", found " +
                     (found.empty() ? std::string("no text") : found));
  }

  ScriptedPlatform platform_;
  std::vector<Command> commands_;
  std::size_t next_ = 0;
  int failures_ = 0;
  int lastButtons_ = 0;
  int lastX_ = 0, lastY_ = 0;
};

}  // namespace

int runScript(const std::string& text, const std::string& folder) {
  ParseResult parsed = parseScript(text, folder);
  // Lines are counted from 1, so 0 means no error. The whole script is parsed before the program
  // starts, so even a bad last line prevents the run.
  if (parsed.errorLine) {
    std::cerr << "line " << parsed.errorLine << ": " << parsed.error << "\n";
    return 2;
  }
  Runner runner(std::move(parsed.commands));
  return runner.run();
}

int runScriptFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "cannot read " << path << "\n";
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  const auto slash = path.find_last_of('/');
  // Relative paths in the script count from its own folder: "a/b.txt" gives "a", "b.txt" gives
  // ".", and "/b.txt" gives an empty string, which the call below turns into "/".
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  return runScript(text.str(), folder.empty() ? "/" : folder);
}

}  // namespace qv::replay
