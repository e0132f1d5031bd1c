/*
 * Turns the text of a script into a flat list of commands, or reports the first bad line.
 * parseScript goes through the lines, drops comments and blank lines, unrolls repeat and keeps
 * today, screen and setting ahead of the events; parseCommand recognises a single command and
 * fills in its fields. The helpers above it take words off the front of a string and convert them
 * strictly, so a leftover word makes a command malformed instead of being ignored. isEvent and
 * isCheck tell whoever plays the list how to treat an operation.
 */
#include "script.h"

#include <cctype>
#include <charconv>
#include <sstream>

namespace qv::replay {

namespace {

// The carriage return is in the set because getline leaves it at the end of a line in files with
// CRLF line ends.
std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// The whole string has to be the number: for "12x" from_chars stops at the x, so p is not end and
// the result is false. A leading + and values too big for long long fail too.
bool toInt(const std::string& s, long long& out) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc{} && p == end;
}

// Splits off the first word; rest keeps its inner blanks.
std::string firstWord(std::string& rest) {
  // Without a blank sp is npos, so the word is the whole string and rest becomes empty. An empty
  // rest gives an empty word, which is how callers notice a missing argument.
  rest = trim(rest);
  const auto sp = rest.find_first_of(" \t");
  std::string word = rest.substr(0, sp);
  rest = sp == std::string::npos ? std::string{} : rest.substr(sp + 1);
  return word;
}

bool parseButtons(const std::string& s, int& buttons) {
  buttons = 0;
  if (s.empty()) return false;
  for (const char ch : s) {
    if (ch == 'l') buttons |= button::left;
    else if (ch == 'r') buttons |= button::right;
    else if (ch == 'm') buttons |= button::middle;
    else return false;
  }
  return true;
}

bool parseDate(const std::string& s, DateTime& t) {
  int d = 0, m = 0, y = 0;
  char a = 0, b = 0;
  std::istringstream in(s);
  if (!(in >> d >> a >> m >> b >> y) || a != '.' || b != '.' || !in.eof()) return false;
  // Ten characters is the length of DD.MM.YYYY, so "1.6.2026" with its eight is refused.
  if (s.size() != 10) return false;
  t.day = d; t.month = m; t.year = y;
  return m >= 1 && m <= 12 && d >= 1 && d <= 31 && y >= 1980 && y <= 2099;
}

// Seconds are required, but there is no length rule as for the date: "9:5:0" passes, "9:05" does
// not.
bool parseTime(const std::string& s, DateTime& t) {
  int h = 0, mi = 0, se = 0;
  char a = 0, b = 0;
  std::istringstream in(s);
  if (!(in >> h >> a >> mi >> b >> se) || a != ':' || b != ':' || !in.eof()) return false;
  t.hour = h; t.minute = mi; t.second = se;
  return h >= 0 && h < 24 && mi >= 0 && mi < 60 && se >= 0 && se < 60;
}

// "out/a.png" in the folder "tests" becomes "tests/out/a.png". An empty path stays empty instead
// of naming the folder.
std::string absolute(const std::string& path, const std::string& folder) {
  if (path.empty() || path[0] == '/') return path;
  return folder + "/" + path;
}

// Parses one command (without repeat); false when malformed.
bool parseCommand(std::string rest, const std::string& folder, Command& c) {
  const std::string word = firstWord(rest);
  long long a = 0, b = 0;
  // Reads two integers into c.x and c.y. It works on its own copy r and hands the remainder back
  // through rest only on success; more says whether text may follow the pair.
  auto two = [&](std::string r, bool more) {
    const std::string sx = firstWord(r), sy = firstWord(r);
    if (!toInt(sx, a) || !toInt(sy, b)) return false;
    c.x = static_cast<int>(a);
    c.y = static_cast<int>(b);
    if (!more && !trim(r).empty()) return false;
    rest = r;
    return true;
  };
  if (word == "today") {
    c.op = Op::today;
    const std::string date = firstWord(rest), time = firstWord(rest);
    // Noon holds when the script gives no time, since parseDate writes only the day, month and
    // year.
    c.when = DateTime{2026, 6, 15, 12, 0, 0};
    if (!parseDate(date, c.when)) return false;
    if (!time.empty() && !parseTime(time, c.when)) return false;
    return trim(rest).empty();
  }
  if (word == "screen") { c.op = Op::screen; return two(rest, false) && c.x > 0 && c.y > 0; }
  if (word == "setting") {
    // KEY, then the value: the rest of the line, inner blanks kept (a folder's path).
    c.op = Op::setting;
    c.settingKey = firstWord(rest);
    c.text = trim(rest);
    return !c.settingKey.empty();
  }
  if (word == "click" || word == "rclick" || word == "mclick" || word == "lrclick") {
    c.op = Op::click;
    c.buttons = word == "click" ? button::left : word == "rclick" ? button::right
              : word == "mclick" ? button::middle : button::left | button::right;
    return two(rest, false);
  }
  if (word == "press") {
    c.op = Op::press;
    if (!two(rest, true)) return false;
    const std::string buttons = firstWord(rest);
    return parseButtons(buttons, c.buttons) && trim(rest).empty();
  }
  if (word == "move") { c.op = Op::move; return two(rest, false); }
  if (word == "release") { c.op = Op::release; return trim(rest).empty(); }
  if (word == "repaint") { c.op = Op::repaint; return trim(rest).empty(); }
  if (word == "close") { c.op = Op::close; return trim(rest).empty(); }
  if (word == "answer") {
    c.op = Op::answer;
    return toInt(trim(rest), c.number) && c.number >= 1;
  }
  if (word == "choose" || word == "print") {
    c.op = word == "choose" ? Op::choose : Op::print;
    const std::string path = trim(rest);
    if (path.empty()) return false;
    // The bare word cancel is taken as cancelling the dialog; a file of that name has to be
    // written as ./cancel.
    c.cancel = path == "cancel";
    c.text = c.cancel ? std::string{} : absolute(path, folder);
    return true;
  }
  if (word == "printfont") {
    c.op = Op::printfont;
    std::string r = trim(rest);
    if (r == "cancel") { c.cancel = true; return true; }
    // FACE may hold blanks; SIZE is the last word.
    const auto sp = r.find_last_of(" \t");
    // "Courier New 12" splits at its last blank into the face "Courier New" and the size 12. A
    // single word has no blank and is refused.
    if (sp == std::string::npos) return false;
    c.text = trim(r.substr(0, sp));
    return !c.text.empty() && toInt(trim(r.substr(sp + 1)), c.number) && c.number > 0;
  }
  if (word == "wheel") {
    c.op = Op::wheel;
    if (!two(rest, true)) return false;
    return toInt(trim(rest), c.number) && c.number != 0 && c.number >= -1000 && c.number <= 1000;
  }
  if (word == "type") {
    c.op = Op::type;
    c.text = trim(rest);
    return !c.text.empty();
  }
  if (word == "key") {
    c.op = Op::key;
    const std::string name = trim(rest);
    if (name == "Enter") c.key = KeyName::enter;
    else if (name == "Escape") c.key = KeyName::escape;
    else if (name == "Tab") c.key = KeyName::tab;
    else if (name == "Shift+Tab") c.key = KeyName::backtab;
    else if (name == "Backspace") c.key = KeyName::backspace;
    else return false;
    return true;
  }
  if (word == "decimal-point") {
    c.op = Op::decimalPoint;
    c.text = trim(rest);
    return !c.text.empty() && c.text.find_first_of(" \t") == std::string::npos;
  }
  if (word == "freespace") {
    c.op = Op::freespace;
    return toInt(trim(rest), c.number) && c.number >= 0;
  }
  if (word == "clipboard" || word == "snapshot" || word == "texts") {
    c.op = word == "clipboard" ? Op::clipboard : word == "snapshot" ? Op::snapshot : Op::texts;
    c.text = absolute(trim(rest), folder);
    return !trim(rest).empty();
  }
  if (word == "expect-text" || word == "expect-print") {
    c.op = word == "expect-text" ? Op::expectText : Op::expectPrint;
    if (!two(rest, true)) return false;
    // May be empty: the check then asks for a text of nothing but blanks at that point.
    c.text = trim(rest);
    return true;
  }
  if (word == "expect-pixel") {
    c.op = Op::expectPixel;
    if (!two(rest, true)) return false;
    const std::string hex = trim(rest);
    // Checked before the conversion, because stoll would also take a sign or a 0x prefix and
    // throws when it finds no digits. "FF8000" becomes 16744448.
    if (hex.size() != 6) return false;
    for (const char ch : hex)
      if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
    c.number = std::stoll(hex, nullptr, 16);
    return true;
  }
  if (word == "expect-alert") {
    c.op = Op::expectAlert;
    c.text = trim(rest);
    return true;
  }
  if (word == "expect-clipboard") {
    // "\t" stands for a tab.
    c.op = Op::expectClipboard;
    // Trimmed before the escapes are replaced, so real tabs and blanks at the ends are lost while
    // a \t written there survives.
    c.text = trim(rest);
    for (auto at = c.text.find("\\t"); at != std::string::npos; at = c.text.find("\\t", at + 1))
      c.text.replace(at, 2, "\t");
    return !c.text.empty();
  }
  // Reached by unknown words, and by a second repeat, since parseScript takes off only one.
  return false;
}

}  // namespace

// The runner's feed stops at these. An operation added here also needs a case in queueEvent, whose
// default queues nothing.
bool isEvent(Op op) {
  return op == Op::click || op == Op::press || op == Op::move || op == Op::release ||
         op == Op::repaint || op == Op::close || op == Op::wheel || op == Op::type || op == Op::key;
}

// The runner holds these back until the program first waits, as there is nothing to look at
// earlier.
bool isCheck(Op op) {
  return op == Op::snapshot || op == Op::texts || op == Op::expectText || op == Op::expectPixel ||
         op == Op::expectClipboard || op == Op::expectPrint;
}

ParseResult parseScript(const std::string& text, const std::string& folder) {
  ParseResult result;
  std::istringstream in(text);
  std::string raw;
  int lineNumber = 0;
  bool eventSeen = false;
  while (std::getline(in, raw)) {
    ++lineNumber;
    // A comment starts at "#", except inside the text of expect-text / expect-alert /
    // expect-clipboard / expect-print.
    std::string line = raw;
    const std::string head = trim(line);
    const bool textCommand = head.rfind("expect-text", 0) == 0 || head.rfind("expect-alert", 0) == 0 ||
                             head.rfind("expect-clipboard", 0) == 0 || head.rfind("expect-print", 0) == 0;
    if (!textCommand) {
      const auto hash = line.find('#');
      if (hash != std::string::npos) line = line.substr(0, hash);
    } else if (!line.empty() && trim(line)[0] == '#') {
      line.clear();
    }
    line = trim(line);
    if (line.empty()) continue;
    long long times = 1;
    std::string rest = line;
    if (firstWord(rest) == "repeat") {
      const std::string count = firstWord(rest);
      // repeat 0 is allowed: the command must still be well formed, but no copy of it is stored.
      if (!toInt(count, times) || times < 0 || times > 10000000) {
        result.errorLine = lineNumber;
        result.error = "malformed repeat";
        return result;
      }
      line = trim(rest);
    }
    Command c;
    c.line = lineNumber;
    c.source = line;
    if (!parseCommand(line, folder, c)) {
      result.errorLine = lineNumber;
      result.error = "malformed command: " + line;
      return result;
    }
    // The runner applies these before the program starts, so a later place could not take effect
    // as written. times != 1 refuses repeat 0 as well.
    if ((c.op == Op::today || c.op == Op::screen || c.op == Op::setting) && (eventSeen || times != 1)) {
      result.errorLine = lineNumber;
      result.error = "today, screen and setting come before the first event";
      return result;
    }
    // An event under repeat 0 adds nothing to the list, so settings may still follow it.
    if (isEvent(c.op) && times > 0) eventSeen = true;
    for (long long i = 0; i < times; ++i) result.commands.push_back(c);
  }
  return result;
}

}  // namespace qv::replay
