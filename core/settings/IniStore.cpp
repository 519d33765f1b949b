#include "IniStore.h"

#include <sys/stat.h>
#include <time.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <utility>

#include "core/platform/CodePageChecks.h"
#include "core/platform/MessageBox.h"
#include "core/platform/ProblemReport.h"
#include "core/platform/SafeSave.h"
#include "core/platform/TextEncoding.h"
#include "core/platform/TextLines.h"

IniStore& IniStore::instance() {
  static IniStore store;
  return store;
}

QString IniStore::keyOf(const QString& path) {
  // The settings file is asked for hundreds of times by the same absolute
  // name, whose key the current folder cannot change.
  if (!keyOfPath_.isEmpty() && path == keyOfPath_) return keyOfKey_;
  const QFileInfo info(path);
  QString key = info.absoluteFilePath();
  if (info.isAbsolute()) {
    keyOfPath_ = path;
    keyOfKey_ = key;
  }
  return key;
}

IniStore::Stamp IniStore::stampOf(const QString& key) {
  Stamp stamp;
  struct stat st {};
  if (::stat(QFile::encodeName(key).constData(), &st) == 0) {
    stamp.known = true;
    stamp.exists = true;
    stamp.size = st.st_size;
    stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    stamp.inode = st.st_ino;
    stamp.device = st.st_dev;
  } else if (errno == ENOENT) {
    stamp.known = true;
  }
  return stamp;
}

namespace {

// Longer than any file system's time stamp tick.
constexpr qint64 kIniStampSettleNs = 50'000'000;

qint64 IniStoreNowNs() {
  timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

}  // namespace

IniStore::Entry* IniStore::load(const QString& key) {
  auto it = entries_.find(key);
  // Inside a batch the changed document is newer than the file.
  if (it != entries_.end() && dirty_.contains(key)) return &*it;
  // An unchanged file is not read again.
  const Stamp stamp = stampOf(key);
  if (it != entries_.end() && it->stampTrusted && stamp.known && it->stamp == stamp) return &*it;

  const bool exists = stamp.known ? stamp.exists : QFileInfo::exists(key);
  QByteArray content;
  QString error;
  if (exists && !platform::ReadWholeFile(key, content, &error)) {
    // Forgetting the document makes every later write read again, so a file
    // that cannot be read is never replaced by what little is known of it.
    entries_.remove(key);
    if (!unreadable_.contains(key)) {
      unreadable_.insert(key);
      platform::ReportProblem({platform::Problem::ReadFailed, key, error});
    }
    return nullptr;
  }
  unreadable_.remove(key);
  const bool settled = !stamp.exists || IniStoreNowNs() - stamp.modifiedNs > kIniStampSettleNs;
  if (it != entries_.end() && it->exists == exists && it->content == content) {
    it->stamp = stamp;
    it->stampTrusted = stamp.known && settled;
    return &*it;
  }
  Entry entry;
  entry.exists = exists;
  entry.stamp = stamp;
  entry.stampTrusted = stamp.known && settled;
  entry.doc = IniDocument::parse(content);
  entry.content = std::move(content);
  return &*entries_.insert(key, std::move(entry));
}

const IniDocument* IniStore::document(const QString& path) {
  Entry* entry = load(keyOf(path));
  return entry ? &entry->doc : nullptr;
}

// Every settings file is written back in the form it was found in: its
// encoding, byte order mark and each line's own end (CR LF, an editor's LF,
// a lone CR), the lines no value changed keeping their bytes, so a
// Shift-JIS, UTF-8 or UTF-16 file needs no word. Bytes that are no text in
// any of them lose their form at a rewrite: such a file is never rewritten
// without a word, its bytes as they stood kept beside it first, each new
// state of them in a copy of its own, and the user told once where, naming
// the form found (a rewrite of what this program wrote itself needs no
// copy).
bool IniStore::keepOriginal(const QString& key, const QByteArray& content) {
  // What this program wrote has had its original kept already.
  const auto own = ownBytes_.constFind(key);
  if (own != ownBytes_.cend() && *own == content) return true;
  if (platform::ClassifyTextBytes(content) != platform::TextBytes::Foreign) return true;
  QString copy = key + QStringLiteral(".original");
  bool made = false;
  for (int n = 2; QFileInfo::exists(copy) && n < 100; ++n) {
    QByteArray there;
    if (platform::ReadWholeFile(copy, there) && there == content) return true;
    copy = key + QStringLiteral(".original%1").arg(n);
  }
  QString error;
  if (!QFileInfo::exists(copy)) made = platform::SaveFileAtomically(copy, content, &error);
  if (!made) {
    if (!unwritable_.contains(key)) {
      unwritable_.insert(key);
      platform::ReportProblem({platform::Problem::WriteFailed, copy, error});
    }
    return false;
  }
  notices_.append(OriginalKeptMessage(key, copy, content));
  return true;
}

// A message turns the event loop, where another write may come: it is
// told once the store is in order again.
void IniStore::tellNotices() {
  while (!notices_.isEmpty())
    platform::ShowMessage(notices_.takeFirst(), platform::MsgButtons::Ok, platform::MsgIcon::Information);
}

QString IniStore::OriginalKeptMessage(const QString& path, const QString& copy, const QByteArray& content) {
  const platform::TextForm form = platform::TextFormOf(content);
  const QString found = platform::TextFormName(form, platform::LineEndsIn(content, form));
  return platform::NotShiftJisMessage(path) +
         QStringLiteral("\n（%1 として読めないバイトを含んでいます。）").arg(found) +
         QStringLiteral("\n設定を書き込む前に、元のファイルを「%1」に残しました。").arg(QDir::toNativeSeparators(copy));
}

bool IniStore::save(const QString& key, Entry& entry) {
  // The file stays in the encoding it came in, the lines no value changed
  // keeping their bytes.
  const platform::TextForm form = platform::TextFormOf(entry.content);
  QByteArray content =
      entry.exists && form.holdsAnyText()
          ? platform::JoinCodePageLinesIn(entry.doc.rawLines(), platform::SplitLinesIn(entry.content, form), form,
                                          entry.doc.lineEnds())
          : entry.doc.serialize();
  if (entry.exists && content != entry.content && !keepOriginal(key, entry.content)) {
    entries_.remove(key);
    return false;
  }
  QString error;
  if (!platform::SaveFileThroughLink(key, content, &error)) {
    // The file keeps its old bytes; forget our version so that the next read
    // sees what is really stored.
    entries_.remove(key);
    // Settings are written at every change of a control: the user hears of a
    // failure once, not at every click, until a save works again.
    if (!unwritable_.contains(key)) {
      unwritable_.insert(key);
      platform::ReportProblem({platform::Problem::WriteFailed, key, error});
    }
    return false;
  }
  unwritable_.remove(key);
  ownBytes_.insert(key, content);
  entry.content = std::move(content);
  entry.exists = true;
  // Every copy of the program replaces the file with a new one, so the stamp
  // of the file just written changes with any later write.
  entry.stamp = stampOf(key);
  entry.stampTrusted = entry.stamp.known;
  return true;
}

bool IniStore::update(const QString& path, const std::function<void(IniDocument&)>& change) {
  const QString key = keyOf(path);
  Entry* entry = load(key);
  if (!entry) return false;
  if (batchDepth_ > 0) {
    change(entry->doc);
    dirty_.insert(key);
    return true;
  }
  Entry changed = *entry;
  change(changed.doc);
  const bool saved = save(key, changed);
  if (saved) entries_.insert(key, std::move(changed));
  tellNotices();
  return saved;
}

void IniStore::beginBatch() { ++batchDepth_; }

bool IniStore::endBatch() {
  if (batchDepth_ == 0 || --batchDepth_ > 0) return true;
  bool ok = true;
  const QSet<QString> dirty = std::exchange(dirty_, {});
  for (const QString& key : dirty) {
    auto it = entries_.find(key);
    if (it != entries_.end() && !save(key, *it)) ok = false;
  }
  tellNotices();
  return ok;
}
