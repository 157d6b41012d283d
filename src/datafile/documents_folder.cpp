#include "datafile/documents_folder.h"

#include <cstdlib>
#include <string_view>

#include "datafile/data_file.h"

namespace velmora {

namespace {

std::filesystem::path Home() {
  const char* home = std::getenv("HOME");
  return home && *home ? std::filesystem::path(home) : std::filesystem::path("/");
}

std::filesystem::path ConfigFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && *config == '/') return config;
  return Home() / ".config";
}

// The folder a line `XDG_DOCUMENTS_DIR="$HOME/Documents"` names; empty for any other line. The
// format allows a path relative to $HOME or an absolute one, in double quotes.
std::filesystem::path DocumentsEntry(std::string_view line) {
  constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=\"";
  if (!line.starts_with(kKey)) return {};
  line.remove_prefix(kKey.size());
  const std::size_t end = line.find('"');
  if (end == std::string_view::npos) return {};
  std::string_view value = line.substr(0, end);
  constexpr std::string_view kHome = "$HOME";
  if (value.starts_with(kHome)) {
    value.remove_prefix(kHome.size());
    while (value.starts_with('/')) value.remove_prefix(1);
    return value.empty() ? Home() : Home() / value;
  }
  if (value.starts_with('/')) return std::filesystem::path(value);
  return {};
}

}  // namespace

std::filesystem::path UserDocumentsFolder() {
  // Read as the data files are (one read, a regular file of bounded size), without the stream
  // library, which the window would otherwise load at start for this one file.
  RefDataFile dirs;
  if (const char* content = dirs.Open(ConfigFolder() / "user-dirs.dirs")) {
    std::string_view text(content, dirs.ContentSize());
    while (!text.empty()) {
      const std::size_t end = text.find('\n');
      if (std::filesystem::path folder = DocumentsEntry(text.substr(0, end)); !folder.empty()) {
        return folder;
      }
      text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
  }
  return Home() / "Documents";
}

}  // namespace velmora
