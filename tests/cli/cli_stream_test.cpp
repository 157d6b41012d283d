#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"

namespace velmora {
namespace {

using testing_support::Chunks;
using testing_support::ChunkSource;
using testing_support::Cli;
using testing_support::CommaLocale;
using testing_support::Ran;

TEST(CliStream, ManyValuesGiveTheOneValueResultsInOrder) {
  const std::vector<std::string> forms = {"100",  "-2.5e3", "0.001",   ".5",    "1234567.891",
                                          "abc",  "",       "  7",     "1,5",   "12abc",
                                          "1e20", "-0",     "9.99999", "\t-42", "3.14159265358979"};
  std::string input;
  std::vector<std::string> values;
  for (int i = 0; i < 3000; ++i) {
    values.push_back(i % 4 == 0 ? forms[i / 4 % forms.size()] : std::to_string(i * 7.31 - 5000));
    input += values.back() + '\n';
  }
  const std::vector<std::vector<std::string_view>> styles = {
      {}, {"--decimals", "0"}, {"--group"}, {"--group", "--decimals", "0"}, {"--raw"}};
  for (const auto& style : styles) {
    std::vector<std::string_view> args = {"convert", "Speed", "km/h", "mph"};
    args.insert(args.end(), style.begin(), style.end());
    // A line without a digit is no number: named, and its result left empty.
    std::string expected, errors;
    for (std::size_t line = 0; line < values.size(); ++line) {
      if (values[line].find_first_of("0123456789") == std::string::npos) {
        expected += '\n';
        errors +=
            "velmora-cli: standard input line " + std::to_string(line + 1) + " is not a number\n";
        continue;
      }
      std::vector<std::string_view> one = args;
      one.push_back(values[line]);
      expected += Cli(one).out;
    }
    SCOPED_TRACE(style.empty() ? "default" : std::string(style[0]));
    // Small chunks cut lines apart; one chunk holds everything.
    for (std::size_t size : {std::size_t{7}, input.size()}) {
      EXPECT_THAT(Cli(args, Chunks(input, size)), Ran(kCliBadLine, expected, errors))
          << "chunk size " << size;
    }
  }
}

TEST(CliStream, EachLineReadsAsTheFromBoxReadsIt) {
  struct Case {
    std::string input;
    std::string expected;
    std::string badLines;  // their numbers, as the messages name them
  };
  const std::string longLine = "2" + std::string(1'000'000, '0') + "\n";
  const Case cases[] = {
      {"", "", ""},
      {"\n", "\n", "1"},
      {"abc\n\n7", "\n\n44.6000\n", "12"},
      {"1\n \t\r\n-\n.\ne5\n2", "33.8000\n\n\n\n\n35.6000\n", "2345"},
      {"100", "212.0000\n", ""},
      {"100\r\n-40\r\n", "212.0000\n-40.0000\n", ""},
      {" 100\n1,5\n12abc\n", "212.0000\n33.8000\n53.6000\n", ""},
      {"\xEF\xBC\x91\n\xFF"
       "5\n",
       "\n\n", "12"},
      // 31 spaces and "75": the box keeps the "7" only; 32 spaces and the box keeps no digit.
      {std::string(31, ' ') + "75\n" + std::string(32, ' ') + "75", "44.6000\n\n", "2"},
      {longLine + "100\n", "36000000000000000000000000000000.0000\n212.0000\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input.substr(0, 40));
    std::string errors;
    for (const char line : c.badLines) {
      errors += std::string("velmora-cli: standard input line ") + line + " is not a number\n";
    }
    EXPECT_THAT(Cli({"convert", "Temperature", "°C", "F"}, Chunks(c.input, 4096)),
                Ran(c.badLines.empty() ? 0 : kCliBadLine, c.expected, errors));
  }
}

// Keeps what was flushed apart from what is still buffered.
class FlushedText : public std::stringbuf {
 public:
  const std::string& flushed() const { return flushed_; }

 protected:
  int sync() override {
    flushed_ = str();
    return 0;
  }

 private:
  std::string flushed_;
};

// Notes what had been flushed each time more input is asked for.
class WatchedSource : public ChunkSource {
 public:
  WatchedSource(std::vector<std::string> chunks, const FlushedText& out)
      : ChunkSource(std::move(chunks)), out_(out) {}
  ReadResult Read(std::span<char> buffer) override {
    seen.push_back(out_.flushed());
    return ChunkSource::Read(buffer);
  }
  std::vector<std::string> seen;

 private:
  const FlushedText& out_;
};

TEST(CliStream, ResultsOfEachChunkAreFlushedBeforeTheNextRead) {
  FlushedText text;
  std::ostream out(&text);
  std::ostringstream err;
  WatchedSource in({"1\n2\n", "1", "0\n3"}, text);
  const std::vector<std::string_view> args = {"convert", "Length", "m", "cm", "--decimals", "0"};
  EXPECT_EQ(RunCli(args, in, out, err, CommaLocale()), 0);
  const std::vector<std::string> seen = {"", "100\n200\n", "100\n200\n", "100\n200\n1000\n"};
  EXPECT_EQ(in.seen, seen);
  EXPECT_EQ(text.flushed(), "100\n200\n1000\n300\n");
}

TEST(CliStream, ReadErrorKeepsTheResultsSoFarAndGivesOne) {
  ChunkSource in({"1\n2\n", "3"}, EIO);
  EXPECT_THAT(
      Cli({"convert", "Length", "m", "cm"}, in),
      Ran(kCliIoError, "100.0000\n200.0000\n",
          std::string("velmora-cli: cannot read standard input: ") + std::strerror(EIO) + "\n"));
}

// An output whose every write fails, as on a full disk.
class FullOutput : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  int sync() override { return -1; }
};

TEST(CliStream, FailedWriteIsReportedAndStopsTheReading) {
  const std::vector<std::vector<std::string_view>> commands = {
      {"categories"},
      {"units", "Speed"},
      {"convert", "Speed", "km/h", "mph", "100"},
      {"convert", "Speed", "km/h", "mph"},
  };
  for (const auto& args : commands) {
    SCOPED_TRACE(args.size());
    FullOutput full;
    std::ostream out(&full);
    std::ostringstream err;
    ChunkSource in({"1\n", "2\n", "3\n"});
    EXPECT_EQ(RunCli(args, in, out, err, CommaLocale()), kCliIoError);
    EXPECT_EQ(err.str(), "velmora-cli: cannot write standard output\n");
    EXPECT_LE(in.reads(), 1);
  }
}

}  // namespace
}  // namespace velmora
