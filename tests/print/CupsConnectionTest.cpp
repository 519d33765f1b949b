// What a connection to the print service gives libcups and how often it
// tries: the silence limit is 5 s; a server that drops connection attempts
// is tried once a request, every request; a refusal is tried again; a
// service started again is found by the next request, whoever makes it.
// Counted in attempts, never timed.
#include <gtest/gtest.h>

#include "SilentServer.h"
#include "core/printer/CupsConnection.h"
#include "core/printer/CupsRequests.h"

namespace {

class CupsConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override { oldServer_ = qgetenv("CUPS_SERVER"); }
  void TearDown() override {
    qputenv("CUPS_SERVER", oldServer_);
  }

 private:
  QByteArray oldServer_;
};

struct Opened {
  bool open = false;
  ServiceHeard heard = ServiceHeard::Answered;
  CupsLimitsGiven limits;
};

Opened Open() {
  CupsConnection connection;
  return {connection.http != nullptr, connection.heard(nullptr), LastCupsLimitsGiven()};
}

TEST_F(CupsConnectionTest, TheServiceMayBeSilentForFiveSeconds) {
  SilentServer silent(SilentServer::Connections::Taken);
  ASSERT_TRUE(silent.ok());
  qputenv("CUPS_SERVER", silent.server());
  const Opened opened = Open();
  ASSERT_TRUE(opened.open);
  EXPECT_EQ(opened.limits.connectMs, 5000) << "the time a connection attempt has";
  EXPECT_EQ(opened.limits.silenceSeconds, 5.0) << "the silence each request may meet";
  EXPECT_EQ(opened.limits.attempts, 1);
}

TEST_F(CupsConnectionTest, AServerThatDropsConnectionsIsTriedOnceEachRequest) {
  SilentServer dropping(SilentServer::Connections::Dropped);
  ASSERT_TRUE(dropping.ok());
  qputenv("CUPS_SERVER", dropping.server());
  const Opened first = Open();
  EXPECT_FALSE(first.open);
  EXPECT_EQ(first.heard, ServiceHeard::Unreachable);
  EXPECT_EQ(first.limits.attempts, 1) << "an attempt that waited out the limit is not made again";
  const Opened later = Open();
  EXPECT_FALSE(later.open);
  EXPECT_EQ(later.heard, ServiceHeard::Unreachable);
  EXPECT_EQ(later.limits.attempts, 1) << "an outage met before never answers for the service";
}

TEST_F(CupsConnectionTest, ARefusalIsTriedAgainAndAServiceBackIsFound) {
  SilentServer notRunning(SilentServer::Connections::Refused);
  ASSERT_TRUE(notRunning.ok());
  qputenv("CUPS_SERVER", notRunning.server());

  const Opened refused = Open();
  EXPECT_FALSE(refused.open);
  EXPECT_GT(refused.limits.attempts, 1) << "a service turning connections away may be starting";
  EXPECT_GT(Open().limits.attempts, 1) << "and again at the next request";

  // The service starts: the next request finds it, and the outage is over.
  ASSERT_TRUE(notRunning.listen());
  const Opened after = Open();
  EXPECT_TRUE(after.open);
  EXPECT_EQ(after.limits.attempts, 1);
}

// The server a message names is the one the user set: the system's own
// socket is localhost, any other socket its path, a host with its port
// where that is not the usual one.
TEST_F(CupsConnectionTest, TheServerNamedIsTheOneTheUserSet) {
  const struct {
    const char* set;
    const char* named;
  } cases[] = {
      {"/run/cups/cups.sock", "localhost"},
      {"/var/run/cups/cups.sock", "localhost"},
      {"/home/user/.cups/cups.sock", "/home/user/.cups/cups.sock"},
      {"printhost.example", "printhost.example"},
      {"printhost.example:8631", "printhost.example:8631"},
  };
  for (const auto& c : cases) {
    qputenv("CUPS_SERVER", c.set);
    EXPECT_EQ(CupsServerName(), QString::fromUtf8(c.named)) << c.set;
  }
}

}  // namespace
