#include "app/security_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/security_format.h"

namespace qv {

namespace {

// A security file is a few hundred bytes; anything longer is no security file, and is
// never read further than this.
constexpr std::size_t maxFileBytes = 64 * 1024;

// Saving needs at least this many free bytes in the chosen folder.
constexpr std::uint64_t minimumFreeBytes = 1024;

const char* extension(SecurityKind kind) {
  switch (kind) {
    case SecurityKind::option: return ".OPT";
    case SecurityKind::future: return ".FUT";
    case SecurityKind::bond: return ".BON";
  }
  return "";
}

const char* loadPattern(SecurityKind kind) {
  switch (kind) {
    case SecurityKind::option: return "*.opt";
    case SecurityKind::future: return "*.fut";
    case SecurityKind::bond: return "*.bon";
  }
  return "";
}

bool slotsInRange(const AppState& s) {
  return s.currentOptionSlot < s.optionSlots.size() && s.currentFutureSlot < s.futureSlots.size() &&
         s.currentBondSlot < s.bondSlots.size();
}

void alert(AppState& s, General text) { alertOk(s, AlertIcon::exclamation, s.text(text)); }

// The message for a file of another kind than the one `kind` asked for.
General notThisKind(SecurityKind kind) {
  switch (kind) {
    case SecurityKind::option: return General::notAnOptionFile;
    case SecurityKind::future: return General::notAFutureFile;
    case SecurityKind::bond: return General::notABondFile;
  }
  return General::wrongFile;
}

std::string folderOf(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

bool writeAll(int fd, const std::string& content) {
  const char* p = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// Writes content to a new temporary file in the target's folder and renames it over
// the target, so the target is either the old file or the whole new one. A file that
// is replaced keeps its permissions; a new one gets those of a newly created file.
// On failure the temporary file is removed; false then.
bool replaceFile(const std::string& path, const std::string& content) {
  const std::filesystem::path target(path);
  if (!target.has_filename()) return false;
  const std::string hiddenName = "." + target.filename().string() + ".XXXXXX";
  std::string temporary = (std::filesystem::path(folderOf(path)) / hiddenName).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;

  mode_t mode = 0;
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  bool ok = ::fchmod(fd, mode) == 0;
  ok = ok && writeAll(fd, content);
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

// The whole file when it is a regular file of at most maxFileBytes; nullopt when it
// cannot be opened or read, is no regular file (a folder, a device or a pipe, which
// could block or never end) or is longer.
std::optional<std::string> readSmallFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> result;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<std::uint64_t>(info.st_size) <= maxFileBytes) {
    std::string text(maxFileBytes + 1, '\0');
    std::size_t got = 0;
    bool failed = false;
    while (got < text.size()) {
      const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) failed = true;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    if (!failed && got <= maxFileBytes) {  // a file that grew while read counts as too long
      text.resize(got);
      result = std::move(text);
    }
  }
  ::close(fd);
  return result;
}

}  // namespace

void saveSecurity(AppState& s, SecurityKind kind) {
  if (!slotsInRange(s)) return;
  std::string name;
  std::string content;
  switch (kind) {
    case SecurityKind::option: {
      const OptionRecord& r = s.optionSlots[s.currentOptionSlot];
      name = r.securityName;
      content = optionFileText(r);
      break;
    }
    case SecurityKind::future: {
      const FutureRecord& r = s.futureSlots[s.currentFutureSlot];
      name = r.securityName;
      content = futureFileText(r);
      break;
    }
    case SecurityKind::bond: {
      const BondRecord& r = s.bondSlots[s.currentBondSlot];
      name = r.securityName;
      content = bondFileText(r);
      break;
    }
  }
  if (name.empty()) {
    alert(s, General::nameFirst);
    return;
  }

  const std::string ext = extension(kind);
  const std::string path =
      s.platform.chooseFile(FileRequest{true, "", "*" + ext, paddedFileBase(name) + ext});
  if (path.empty()) return;

  const std::optional<std::uint64_t> free = s.platform.freeSpace(folderOf(path));
  if (free && *free < minimumFreeBytes) {
    alert(s, General::driveFull);
    return;
  }
  if (!replaceFile(path, content)) alert(s, General::cannotWrite);
}

void loadSecurity(AppState& s, SecurityKind kind) {
  if (!slotsInRange(s)) return;
  const std::string path = s.platform.chooseFile(FileRequest{false, "", loadPattern(kind), ""});
  if (path.empty()) return;

  const std::optional<std::string> text = readSmallFile(path);
  ReadOutcome outcome = ReadOutcome::readingError;
  if (text) {
    switch (kind) {
      case SecurityKind::option: {
        OptionRecord& r = s.optionSlots[s.currentOptionSlot];
        outcome = readOptionFile(*text, r);
        if (outcome == ReadOutcome::loaded) {
          r.actualStale = true;
          if (r.volatilityGiven) r.whatIfStale = true;
        }
        break;
      }
      case SecurityKind::future: {
        FutureRecord& r = s.futureSlots[s.currentFutureSlot];
        outcome = readFutureFile(*text, r);
        if (outcome == ReadOutcome::loaded) {
          r.actualStale = true;
          if (r.shortenedLife) r.whatIfStale = true;
        }
        break;
      }
      case SecurityKind::bond: {
        BondRecord& r = s.bondSlots[s.currentBondSlot];
        outcome = readBondFile(*text, r);
        if (outcome == ReadOutcome::loaded) {
          r.actualStale = true;
          if (r.shortenedLife) r.whatIfStale = true;
        }
        break;
      }
    }
  }
  if (outcome == ReadOutcome::wrongKind) alert(s, notThisKind(kind));
  if (outcome == ReadOutcome::readingError) alert(s, General::wrongFile);
}

}  // namespace qv
