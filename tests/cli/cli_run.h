#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "cli/byte_source.h"
#include "cli/cli_commands.h"
#include "engine/locale_source.h"

namespace velmora::testing_support {

// Grouping by three with "," and "." as the point, so grouped results show separators.
class CommaLocale : public LocaleSource {
 public:
  LocaleNumberFields NumberFields() const override { return {}; }
};

// Input delivered in the given chunks, as a pipe would, then the end of input or an error.
class ChunkSource : public ByteSource {
 public:
  explicit ChunkSource(std::vector<std::string> chunks, int error = 0)
      : chunks_(std::move(chunks)), error_(error) {}

  ReadResult Read(std::span<char> buffer) override {
    ++reads_;
    if (next_ == chunks_.size()) return {0, error_};
    const std::string& chunk = chunks_[next_];
    const std::size_t count = std::min(buffer.size(), chunk.size() - offset_);
    std::memcpy(buffer.data(), chunk.data() + offset_, count);
    offset_ += count;
    if (offset_ == chunk.size()) ++next_, offset_ = 0;
    return {count, 0};
  }
  int reads() const { return reads_; }

 private:
  std::vector<std::string> chunks_;
  int error_;
  std::size_t next_ = 0;
  std::size_t offset_ = 0;
  int reads_ = 0;
};

// `text` cut into pieces of `size` bytes.
inline std::vector<std::string> Chunks(std::string_view text, std::size_t size) {
  std::vector<std::string> chunks;
  for (std::size_t at = 0; at < text.size(); at += size) {
    chunks.emplace_back(text.substr(at, size));
  }
  return chunks;
}

// `word` quoted unless it is plain, a quote or control byte inside shown as \xNN.
inline std::string ShellWord(std::string_view word) {
  const auto plain = [](unsigned char c) {
    return c >= 0x80 || std::isalnum(c) || std::strchr("-_./:,=+%@^", c) != nullptr;
  };
  if (!word.empty() && std::all_of(word.begin(), word.end(), plain)) return std::string(word);
  std::string shown = "'";
  for (const unsigned char c : word) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    if (c < 0x20 || c == 0x7F || c == '\'') {
      shown += {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
    } else {
      shown += static_cast<char>(c);
    }
  }
  return shown + '\'';
}

struct CliRun {
  std::string command;  // the words as a shell would take them, for a failure to show
  int status;
  std::string out;
  std::string err;
};

inline void PrintTo(const CliRun& run, std::ostream* os) {
  *os << run.command << "\n    status: " << run.status
      << "\n    out: " << ::testing::PrintToString(run.out)
      << "\n    err: " << ::testing::PrintToString(run.err);
}

inline CliRun Cli(std::vector<std::string_view> args, ByteSource& in) {
  std::ostringstream out, err;
  const CommaLocale locale;
  const int status = RunCli(args, in, out, err, locale);
  std::string command = "velmora-cli";
  for (const std::string_view word : args) command += ' ' + ShellWord(word);
  return {command, status, out.str(), err.str()};
}

inline CliRun Cli(std::vector<std::string_view> args, std::vector<std::string> chunks = {}) {
  ChunkSource in(std::move(chunks));
  return Cli(std::move(args), in);
}

// Equal to a text; a difference names the first line where the two part.
class SameTextMatcher {
 public:
  using is_gtest_matcher = void;
  explicit SameTextMatcher(std::string expected) : expected_(std::move(expected)) {}

  bool MatchAndExplain(const std::string& text, std::ostream* why) const {
    if (text == expected_) return true;
    if (why != nullptr) {
      const auto at = std::mismatch(text.begin(), text.end(), expected_.begin(), expected_.end());
      const auto offset = static_cast<std::size_t>(at.first - text.begin());
      const std::size_t start = offset == 0 ? 0 : text.rfind('\n', offset - 1) + 1;
      *why << "line " << std::count(text.begin(), text.begin() + start, '\n') + 1 << " is "
           << Line(text, start) << ", expected " << Line(expected_, start);
    }
    return false;
  }
  void DescribeTo(std::ostream* os) const { *os << "is " << ::testing::PrintToString(expected_); }
  void DescribeNegationTo(std::ostream* os) const {
    *os << "isn't " << ::testing::PrintToString(expected_);
  }

 private:
  static std::string Line(const std::string& text, std::size_t start) {
    if (start == text.size()) return "the end of the text";
    const std::size_t end = text.find('\n', start);
    return ::testing::PrintToString(
        text.substr(start, end == std::string::npos ? end : end - start + 1));
  }
  std::string expected_;
};

// What a run should show: its status and each stream, as a value or a matcher; a text is compared
// whole. A part given as `_`, or a stream left out, is not checked.
class RanMatcher {
 public:
  using is_gtest_matcher = void;
  template <typename T>
  using Part = std::optional<::testing::Matcher<T>>;
  RanMatcher(Part<int> status, Part<const std::string&> out, Part<const std::string&> err)
      : status_(std::move(status)), out_(std::move(out)), err_(std::move(err)) {}

  bool MatchAndExplain(const CliRun& run, std::ostream* why) const {
    std::ostringstream differs;
    const char* separator = "where ";
    Check("status", status_, run.status, differs, separator);
    Check("out", out_, run.out, differs, separator);
    Check("err", err_, run.err, differs, separator);
    if (why != nullptr) *why << differs.str();
    return differs.str().empty();
  }
  void DescribeTo(std::ostream* os) const {
    const char* separator = "a run whose ";
    Describe("status", status_, *os, separator);
    Describe("out", out_, *os, separator);
    Describe("err", err_, *os, separator);
  }
  void DescribeNegationTo(std::ostream* os) const {
    *os << "not ";
    DescribeTo(os);
  }

 private:
  template <typename T, typename V>
  static void Check(const char* name, const Part<T>& matcher, const V& value, std::ostream& differs,
                    const char*& separator) {
    ::testing::StringMatchResultListener listener;
    if (!matcher || matcher->MatchAndExplain(value, &listener)) return;
    differs << separator << name << " differs" << (listener.str().empty() ? "" : ": ")
            << listener.str();
    separator = "; ";
  }
  template <typename T>
  static void Describe(const char* name, const Part<T>& matcher, std::ostream& os,
                       const char*& separator) {
    if (!matcher) return;
    os << separator << name << ' ';
    matcher->DescribeTo(&os);
    separator = ", ";
  }

  Part<int> status_;
  Part<const std::string&> out_, err_;
};

namespace cli_run_internal {

using Unchecked = std::remove_cvref_t<decltype(::testing::_)>;

template <typename T, typename M>
RanMatcher::Part<T> Expected(M expected) {
  if constexpr (std::is_same_v<M, Unchecked>) {
    return std::nullopt;
  } else if constexpr (!std::is_same_v<T, int> && std::is_convertible_v<M, std::string_view>) {
    return ::testing::Matcher<T>(SameTextMatcher(std::string(std::move(expected))));
  } else {
    return ::testing::MatcherCast<T>(std::move(expected));
  }
}

}  // namespace cli_run_internal

// EXPECT_THAT(Cli(args), Ran(0, "62.1371\n", "")), or Ran(2, _, HasSubstr("'x'")).
template <typename S, typename O = cli_run_internal::Unchecked,
          typename E = cli_run_internal::Unchecked>
RanMatcher Ran(S status, O out = ::testing::_, E err = ::testing::_) {
  using cli_run_internal::Expected;
  return RanMatcher(Expected<int>(std::move(status)), Expected<const std::string&>(std::move(out)),
                    Expected<const std::string&>(std::move(err)));
}

}  // namespace velmora::testing_support
