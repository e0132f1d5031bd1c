// The scenario script: one command a line, parsed up front so that a malformed line
// stops the run before the program starts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace qv::replay {

enum class Op {
  setting,
  today, screen, click, press, move, release, repaint, close, answer, choose, print,
  printfont, freespace, decimalPoint, clipboard, snapshot, texts, expectText, expectPixel, expectAlert,
  expectClipboard, expectPrint, wheel, type, key,
};

struct Command {
  int line = 0;
  Op op = Op::click;
  int x = 0, y = 0;
  int buttons = 0;
  long long number = 0;   // also the wheel's notches
  KeyName key = KeyName::other;  // key
  std::string text;       // path, text or face; a setting's value
  std::string settingKey; // setting
  bool cancel = false;    // choose / print / printfont cancel
  DateTime when;          // today
  bool applied = false;   // used up before the program started
  std::string source;     // the command as written, without repeat and comment
};

bool isEvent(Op op);
// Checks and outputs look at the program when it waits.
bool isCheck(Op op);

struct ParseResult {
  std::vector<Command> commands;
  int errorLine = 0;  // 0 when the whole script is well formed
  std::string error;
};

// Paths are made absolute against folder.
ParseResult parseScript(const std::string& text, const std::string& folder);

}  // namespace qv::replay
