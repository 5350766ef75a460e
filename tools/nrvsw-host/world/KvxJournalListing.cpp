/*
 * Lists what was added to the publisher's journal and to the delivered keys after a mark.
 * KvxJournalCounts() takes the mark as two sizes, and PrintKvxJournals() later prints from those
 * positions on.
 */
#include "world/KvxJournalListing.h"

#include <ostream>
#include <string>

#include "platform/kvx/KvxPublisher.h"
#include "platform/win/Keyboard.h"

namespace nrvhost {

namespace {

// A key that stands for one typed character (its text is one code point); key names are longer.
bool IsTypedCharacter(const std::string& key) {
  if (key.empty()) return false;
  // Counts the first byte and the UTF-8 continuation bytes after it: "é" (C3 A9) gives 2 of 2 and
  // is typed text, "ENTER" gives 1 of 5 and is a name.
  std::size_t length = 1;
  while (length < key.size() && (static_cast<unsigned char>(key[length]) & 0xC0) == 0x80) ++length;
  return length == key.size();
}

void PrintKeys(std::size_t from, std::ostream& out) {
  const auto& keys = platform::win::DeliveredKeys();
  for (std::size_t i = from; i < keys.size();) {
    const std::string window = keys[i].windowTitle;
    out << "keys to \"" << window << "\":";
    std::string typed;
    // Flushes the collected text before a named key and at the end of the run, which keeps the
    // order: a, b, ENTER prints as "ab" ENTER.
    const auto printTyped = [&] {
      if (!typed.empty()) out << " \"" << typed << "\"";
      typed.clear();
    };
    // Advances the outer loop's index; the first key always matches its own window title, so each
    // round uses up at least one key.
    for (; i < keys.size() && keys[i].windowTitle == window; ++i) {
      if (IsTypedCharacter(keys[i].key)) {
        typed += keys[i].key;
        continue;
      }
      printTyped();
      out << " " << keys[i].key;
    }
    printTyped();
    out << "\n";
  }
}

}  // namespace

KvxJournalMarks KvxJournalCounts() {
  return {platform::kvx::PublisherJournal().size(), platform::win::DeliveredKeys().size()};
}

void PrintKvxJournals(const KvxJournalMarks& from, std::ostream& out) {
  const auto& journal = platform::kvx::PublisherJournal();
  for (std::size_t i = from.publisher; i < journal.size(); ++i)
    out << "publisher: " << journal[i] << "\n";
  PrintKeys(from.keys, out);
}

}  // namespace nrvhost
