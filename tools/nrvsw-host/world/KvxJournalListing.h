#pragma once
// What the KVX publisher did and which keys reached which window, so that a person can follow a
// publication through the publisher's dialog after the call that armed it.
#include <cstddef>
#include <iosfwd>

namespace nrvhost {

// Where both journals stand, to list later only what came after.
struct KvxJournalMarks {
  std::size_t publisher = 0;
  std::size_t keys = 0;
};
KvxJournalMarks KvxJournalCounts();

// The publisher's lines ("publisher: ...") and the keys delivered since `from`, one line per run
// of keys to one window: typed characters as one quoted text, named keys (ENTER, Alt+F4) bare.
// Nothing when both are unchanged.
void PrintKvxJournals(const KvxJournalMarks& from, std::ostream& out);

}  // namespace nrvhost
