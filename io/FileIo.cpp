#include "FileIo.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "IoError.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void raiseIoError(const std::string& sName, int error) {
  throw TIoError(sName + ": " + std::generic_category().message(error));
}

// Closes the descriptor it owns unless released.
class TFileDescriptor {
 public:
  explicit TFileDescriptor(int fd) : m_iFd(fd) {}
  ~TFileDescriptor() {
    if (m_iFd >= 0) ::close(m_iFd);
  }
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;

  int get() const { return m_iFd; }
  // Closes now and reports the error a delayed write may surface only here.
  int close() {
    const int result = ::close(m_iFd);
    m_iFd = -1;
    return result;
  }

 private:
  int m_iFd;
};

std::string readAll(int fd, const std::string& sName) {
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) return bytes;
    if (n < 0) {
      if (errno == EINTR) continue;
      raiseIoError(sName, errno);
    }
    bytes.append(buffer, static_cast<size_t>(n));
  }
}

void writeAll(int fd, std::string_view sText, const std::string& sName) {
  while (!sText.empty()) {
    const ssize_t n = ::write(fd, sText.data(), sText.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      raiseIoError(sName, errno);
    }
    sText.remove_prefix(static_cast<size_t>(n));
  }
}

// Opens a new, empty file beside the target and returns its descriptor. It is
// created exclusively, so two runs never share one.
int createTemporaryBeside(const fs::path& target, fs::path& temporary) {
  const fs::path folder = target.parent_path();
  std::string stem(1, '.');
  stem += target.filename().string();
  stem += ".tmp-" + std::to_string(::getpid());
  for (int attempt = 0;; ++attempt) {
    temporary = folder / (stem + "-" + std::to_string(attempt));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) raiseIoError(target.string(), errno);
  }
}

}  // namespace

std::string readFileBytes(const fs::path& file) {
  TFileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) raiseIoError(file.string(), errno);
  return readAll(fd.get(), file.string());
}

std::string readStandardInput() { return readAll(STDIN_FILENO, "standard input"); }

void writeStandardOutput(std::string_view sText) {
  writeAll(STDOUT_FILENO, sText, "standard output");
}

void replaceFile(const fs::path& target, std::string_view sText) {
  fs::path temporary;
  TFileDescriptor fd(createTemporaryBeside(target, temporary));
  try {
    writeAll(fd.get(), sText, target.string());
    if (fd.close() != 0) raiseIoError(target.string(), errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0) raiseIoError(target.string(), errno);
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
}
