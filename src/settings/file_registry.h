#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "settings/registry.h"

namespace velmora {

// Far above any real store (a few kilobytes); a larger file reads as no settings and is never
// written.
inline constexpr std::size_t kMaxRegistryFileBytes = 4 << 20;
// Levels of a key path; the program's own keys have three. A deeper key is neither made nor read.
inline constexpr int kMaxKeyDepth = 32;

// The settings store on a system without a registry: all keys live in one line-based text
// file, read once when the store is made and rewritten whole, atomically, when a key is closed
// after a change, at the end of an update, or on Flush. The format:
//
//   ; comment
//   [Software\VelmoraStd]                  a key, its path from the current user's root ([] is
//                                          the root itself)
//   "BoldFont"=dword:00000001              a DWORD, 8 hex digits
//   "EuroSel"=sz:32:"EURDEMFRFITLNLG"      a string: its byte length, then its text without
//                                          the trailing zeros that pad it to that length
//   "Other"=hex(3):3:0a,ff,00              any other value: type number, byte count, bytes
//
// Quoted texts escape \\ \" and \0 (a zero character); every other character outside printable
// ASCII is \uXXXX. In key paths such characters, '%' and ']' are %XXXX. A line that cannot be
// read is treated as missing; the lines around it still count. A store that is no regular file
// or is larger than kMaxRegistryFileBytes reads as empty. A save replaces the file through a
// temporary "<name>.XXXXXX" beside it, and beside the target of a symbolic link, which stays,
// and keeps the replaced file's mode; a FIFO, a device, a folder or a file larger than
// kMaxRegistryFileBytes in its place is never replaced, and a file larger than that is never
// written. A key line deeper than kMaxKeyDepth is left out, with its values. Making the store
// removes the temporaries that an interrupted save left. A failure to write leaves the previous
// file in place and is told to onWriteFailed.
class FileRegistry : public Registry {
 public:
  // An empty path keeps the store in memory only.
  explicit FileRegistry(std::filesystem::path file);
  ~FileRegistry() override;
  FileRegistry(const FileRegistry&) = delete;
  FileRegistry& operator=(const FileRegistry&) = delete;

  RegStatus CreateKey(RegKeyHandle parent, std::u16string_view path, RegKeyHandle& key) override;
  RegStatus OpenKey(RegKeyHandle parent, std::u16string_view path, RegKeyHandle& key) override;
  RegStatus CloseKey(RegKeyHandle key) override;
  RegStatus QueryValue(RegKeyHandle key, std::u16string_view name, RegType& type,
                       std::span<std::byte> data, std::size_t& size) override;
  RegStatus SetValue(RegKeyHandle key, std::u16string_view name, RegType type,
                     std::span<const std::byte> data) override;
  void BeginUpdate() override;
  // Writes the update's changes in one replacement of the file.
  void EndUpdate() override;

  // Writes pending changes; true when the file holds every change.
  bool Flush();
  // Hears why a write failed, each time one does (not at the store's end).
  std::function<void(const std::error_code&)> onWriteFailed;

  const std::filesystem::path& file() const { return file_; }
  // The lines of the file read that held a key deeper than kMaxKeyDepth, left out.
  const std::vector<std::size_t>& deepKeyLines() const { return deepKeyLines_; }

 private:
  struct Value {
    std::u16string name;
    RegType type;
    std::vector<std::byte> data;
  };
  struct Key {
    std::u16string path;
    std::vector<Value> values;
  };

  void ReadFile();
  std::error_code Write();
  std::string Serialize() const;
  // The folded full path of `path` below `parent`, or false when either is invalid.
  bool ResolvePath(RegKeyHandle parent, std::u16string_view path, std::u16string& display,
                   std::u16string& folded) const;
  Key* EnsureKey(const std::u16string& display);
  Key* KeyOf(RegKeyHandle handle);
  RegKeyHandle NewHandle(const std::u16string& folded);

  std::filesystem::path file_;
  std::map<std::u16string, Key> keys_;  // by folded full path
  std::map<RegKeyHandle, std::u16string> handles_;
  RegKeyHandle next_handle_ = 1;
  std::vector<std::size_t> deepKeyLines_;
  bool dirty_ = false;
  int updates_ = 0;  // open updates; keys closed inside one write nothing yet
};

// $XDG_CONFIG_HOME/VelmoraStd/registry, or $HOME/.config/VelmoraStd/registry when
// XDG_CONFIG_HOME is unset, empty or relative; empty when neither gives an absolute folder.
std::filesystem::path DefaultRegistryPath();

}  // namespace velmora
