#pragma once
// Texts that put every kind of character, well formed or not, at every place around the edges of
// the blocks that the text functions read: a head, an ASCII run of 0 to 17 bytes, the character,
// a run of 0 to 3 bytes and a second character, then a short end. A head of 27 bytes of umlauts
// moves the character across the end of a second block of sixteen bytes and of a first of 32.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/automation/Utf8Internal.h"

namespace nrvtest {

// The names of the ways the scans read, as the suite's runs force them (NRV_BLOCK_SCANS).
inline const char* ScanPathName(platform::automation::BlockScans scans) {
  using platform::automation::BlockScans;
  return scans == BlockScans::Scalar ? "scalar" : scans == BlockScans::Sse2 ? "sse2" : "avx2";
}

// Runs `check` with the text functions reading every way the processor can (a byte or word at a
// time, blocks of sixteen bytes, blocks of thirty-two), then leaves them reading as before. In a
// run that forces one way (NRV_BLOCK_SCANS) only that one: the suite's other runs take the others.
template <class Check>
void ForEachScanPath(Check check) {
  using platform::automation::BlockScans;
  using platform::automation::UseBlockScans;
  const BlockScans before = platform::automation::BlockScansInForce();
  if (const char* forced = std::getenv("NRV_BLOCK_SCANS"); forced != nullptr && *forced != '\0') {
    SCOPED_TRACE(ScanPathName(before));
    check();
    return;
  }
  for (const BlockScans scans : {BlockScans::Scalar, BlockScans::Sse2, BlockScans::Avx2}) {
    if (UseBlockScans(scans) != scans) continue;
    SCOPED_TRACE(ScanPathName(scans));
    check();
  }
  UseBlockScans(before);
}

inline std::vector<std::string> Utf8EdgeTexts(std::initializer_list<const char*> heads = {""}) {
  // Well formed: two, three and four bytes, a surrogate and a code point past U+10FFFF (one
  // encoding each). Overlong: C0/C1 and short three- and four-byte forms. Malformed: lone
  // continuation bytes, sequences cut short, bytes that lead nothing, a lead cut off by another.
  const char* const pieces[] = {
      "\xC3\xBC",         "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xED\xA0\x80",
      "\xF7\xBF\xBF\xBF", "\xC2\x80",     "\xDF\xBF",         "\xC0\x80",
      "\xC1\xBF",         "\xE0\x81\x81", "\xE0\xA0\x80",     "\xF0\x80\x81\x81",
      "\xF0\x90\x80\x80", "\x80",         "\xBF\xBF",         "\xC3",
      "\xE2\x82",         "\xF0\x9F\x98", "\xF8\x88\x80\x80", "\xFF",
      "\xC3\xC3\xBC"};
  const char* const seconds[] = {"", "\xC3\x9F", "\xC3", "\xE2\x82\xAC", "\x80"};
  const std::string ascii = "Zeichnung-4711-DN";
  std::vector<std::string> texts;
  for (const std::string head : heads) {
    for (std::size_t run = 0; run <= ascii.size(); ++run) {
      const std::string before = head + ascii.substr(0, run);
      for (const char* piece : pieces) {
        for (const char* second : seconds) {
          for (std::size_t gap = 0; gap <= 3; ++gap) {
            texts.push_back(before + piece + ascii.substr(0, gap) + second + "ab");
            // Ending with the character: nothing follows it in the block or the text.
            if (gap == 0) texts.push_back(before + piece + second);
          }
        }
      }
    }
  }
  return texts;
}

}  // namespace nrvtest
