// The text of a security file: writing a record's inputs as fixed-width lines ended by
// CR LF, and reading such a text back into a record. No platform, no state: the caller
// brings the text and the record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engines/bond_record.h"
#include "engines/future_record.h"
#include "engines/option_record.h"

namespace qv {

// The first line of a file, naming the kind of security it holds.
enum class SecurityKind : std::uint8_t { option = 1, future = 2, bond = 3 };

enum class ReadOutcome : std::uint8_t {
  loaded,        // every line read; the record holds the file's inputs
  wrongKind,     // the first line names another kind (or none); record unchanged
  readingError,  // a line missing, or a number field that is no number or does not fit
                 // its field; record unchanged
};

// Lines of each kind of file.
inline constexpr int optionFileLines = 19;
inline constexpr int futureFileLines = 17;
inline constexpr int bondFileLines = 13;

// A "#"-mask of width characters with decimals places after the point: the value rounded
// half away from zero, right-aligned, padded with blanks on the left. A value too wide
// for the mask is written whole (the reader takes any length); a value that is not
// finite is written as 0.
std::string maskedNumber(double value, int width, int decimals);

// The name as the name dialog could have made it: letters made upper case, only A-Z,
// 0-9 and "_" kept, no leading digit or "_", at most 8 characters. A name from a file
// goes through this before it reaches a slot.
std::string cleanSecurityName(std::string_view name);

// The name padded on the right with "_" to 8 characters: the third line of a file and
// the base of the proposed file name.
std::string paddedFileBase(const std::string& securityName);

// The whole file for the record: 19, 17 or 13 lines, each ended by CR LF.
std::string optionFileText(const OptionRecord& r);
std::string futureFileText(const FutureRecord& r);
std::string bondFileText(const BondRecord& r);

// Reads a file's text into the record. The record changes only when the outcome is
// loaded, and then only in the fields a file holds; values outside the limits of the
// screens are brought inside them as a click on the field would.
ReadOutcome readOptionFile(std::string_view text, OptionRecord& r);
ReadOutcome readFutureFile(std::string_view text, FutureRecord& r);
ReadOutcome readBondFile(std::string_view text, BondRecord& r);

}  // namespace qv
