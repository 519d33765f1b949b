// Every harness's entry point fed its seeds (fuzz/corpus/<name>/) and every
// input it once failed on (fuzz/regressions/<name>/), in the ordinary test
// build: a harness that no longer compiles, or an input that trips a
// property or a sanitizer again, fails the test run without a fuzzing build
// of its own. tools/run-fuzzers.sh fuzzes for as long as it is asked.
//
// Each harness source is compiled with its entry point renamed to
// FuzzEntry_<name> (tests/CMakeLists.txt), so that all of them link into
// this one program. An entry point aborts on a broken property; the input's
// path is written before it runs, so the output names it.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <cstdint>
#include <cstdio>

#define RINGPAD_FUZZ_HARNESS(name) extern "C" int FuzzEntry_##name(const uint8_t* data, size_t size);
#include "fuzz/Harnesses.inc"
#undef RINGPAD_FUZZ_HARNESS

namespace {

struct ReplayedHarness {
  const char* name;
  int (*entry)(const uint8_t*, size_t);
};

#define RINGPAD_FUZZ_HARNESS(name) {#name, FuzzEntry_##name},
const ReplayedHarness kReplayedHarnesses[] = {
#include "fuzz/Harnesses.inc"
};
#undef RINGPAD_FUZZ_HARNESS

int Replay(const ReplayedHarness& harness, const QString& folder) {
  QStringList files;
  for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) files << it.next();
  files.sort();
  for (const QString& path : files) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "fuzz_replay: cannot read %s\n", qPrintable(path));
      return -1;
    }
    const QByteArray input = file.readAll();
    std::printf("fuzz_%s %s\n", harness.name, qPrintable(path));
    std::fflush(stdout);
    harness.entry(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
  }
  return int(files.size());
}

}  // namespace

int main() {
  int failures = 0;
  for (const ReplayedHarness& harness : kReplayedHarnesses) {
    // Nothing at all, as libFuzzer always tries first.
    harness.entry(nullptr, 0);
    int inputs = 0;
    for (const char* kind : {"corpus", "regressions"}) {
      const int n = Replay(harness, QStringLiteral(RINGPAD_SOURCE_DIR "/fuzz/%1/%2").arg(kind, harness.name));
      if (n < 0) ++failures;
      inputs += std::max(n, 0);
    }
    if (inputs == 0) {
      std::fprintf(stderr, "fuzz_replay: fuzz_%s has no seeds in fuzz/corpus/%s/\n", harness.name, harness.name);
      ++failures;
    }
  }
  if (failures == 0) std::printf("fuzz_replay: every seed and saved input of every harness held\n");
  return failures == 0 ? 0 : 1;
}
