#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

namespace velmora {
namespace {

// A stopping signal ends the program wherever it waits, and the settings of the run are saved.
TEST(TerminateSignal, EndsTheProgramFromABoxAPageOrADownloadAndSavesTheSettings) {
  struct Case {
    const char* state;
    int signal;
  };
  for (const Case& c : {Case{"box", SIGTERM}, Case{"box", SIGINT}, Case{"box", SIGHUP},
                        Case{"nested", SIGTERM}, Case{"download", SIGTERM}}) {
    SCOPED_TRACE(std::string(c.state) + " " + strsignal(c.signal));
    QTemporaryDir dir;
    const QString settingsFile = dir.filePath("registry");
    const QString fetch = dir.filePath("fetch");
    {
      QFile script(fetch);
      ASSERT_TRUE(script.open(QIODevice::WriteOnly));
      script.write("#!/bin/sh\necho ready\nexec sleep 30\n");
      script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QProcess probe;
    probe.start(QStringLiteral(VELMORA_BUILD_DIR "/tests/terminate_probe"),
                {settingsFile, QString::fromLatin1(c.state), fetch});
    ASSERT_TRUE(probe.waitForStarted(5000));
    QByteArray out;
    while (!out.contains("ready") && probe.waitForReadyRead(10000)) out += probe.readAll();
    ASSERT_TRUE(out.contains("ready")) << probe.readAllStandardError().toStdString();
    kill(static_cast<pid_t>(probe.processId()), c.signal);
    const bool ended = probe.waitForFinished(10000);
    if (!ended) probe.kill();
    ASSERT_TRUE(ended) << "still running after the signal";
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0);
    QFile saved(settingsFile);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("\"DeciSize\"=dword:00000007"));
  }
}

}  // namespace
}  // namespace velmora
