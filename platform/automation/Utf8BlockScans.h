// Scans of UTF-8 text a block of bytes at a time, written once for blocks of either width:
// Unicode.cpp includes this file once per width, inside a namespace that first defines `Lanes`
// (the block's operations) and NRV_LANES_TARGET (the instructions the width needs), which every
// function here carries. No include guard, for that reason.
//
// In a text of ASCII and two-byte characters each lane is read beside the byte before it: a
// continuation byte right after a lead completes a character, every other byte starts one.

using V = Lanes::V;

// Continuation bytes 80..BF: below C0 as signed bytes.
NRV_LANES_TARGET inline V Continuations(V x) { return Lanes::Less(x, Lanes::Bytes<0xC0>()); }

// Lanes of the leads from `low` to DF: moved by an addition to the bottom of the signed bytes,
// they are found by one comparison.
template <std::uint8_t low>
NRV_LANES_TARGET inline V LeadsFrom(V x) {
  return Lanes::Less(Lanes::Add(x, Lanes::Bytes<static_cast<std::uint8_t>(0x80 - low)>()),
                     Lanes::Bytes<static_cast<std::uint8_t>(0x80 + 0xE0 - low)>());
}

// Bytes C0..FF: the leads and the bytes that lead nothing.
NRV_LANES_TARGET inline V LeadBytes(V x) {
  return Lanes::Eq(Lanes::Max(x, Lanes::Bytes<0xC0>()), x);
}

// Not zero where a lane holds E0..FF, a lead of a longer character or no lead.
NRV_LANES_TARGET inline V LongerLeads(V x) { return Lanes::SubtractUpTo0(x, Lanes::Bytes<0xDF>()); }

// The lanes that break a text of ASCII and canonical two-byte characters: a continuation byte
// without a lead C2..DF before it or such a lead without one after it, and where the byte before
// the lane is another lead (C0, C1, E0..FF). So the last byte read is checked by the next read:
// where none follows, its reader checks that it is no lead.
NRV_LANES_TARGET inline V TwoByteTextBreaks(V x, V before) {
  const V leads = LeadsFrom<0xC2>(before);
  return Lanes::Or(Lanes::Xor(Continuations(x), leads), Lanes::Xor(LeadBytes(before), leads));
}

// Continuation bytes that complete a character: right after a lead C0..DF.
NRV_LANES_TARGET inline V Completing(V x, V before) {
  return Lanes::And(Continuations(x), LeadsFrom<0xC0>(before));
}

// ASCII letters a..z made upper case; every other lane as it is.
NRV_LANES_TARGET inline V AsciiUpper(V x) {
  // a..z moved to the bottom of the signed bytes, where one comparison finds them.
  const V lower =
      Lanes::Less(Lanes::Add(x, Lanes::Bytes<0x80 - 'a'>()), Lanes::Bytes<0x80 + 'z' - 'a' + 1>());
  return Lanes::Xor(x, Lanes::And(lower, Lanes::Bytes<0x20>()));
}

// Whether two blocks hold the same ASCII bytes but for the case of letters.
NRV_LANES_TARGET inline bool AsciiAgreesNoCase(V x, V y) {
  const V beyondAscii = Lanes::And(Lanes::Or(x, y), Lanes::Bytes<0x80>());
  return !Lanes::Any(Lanes::Or(beyondAscii, Lanes::Xor(AsciiUpper(x), AsciiUpper(y))));
}

// How many bytes at the start of `a` and `b`, n of each and at least a block, hold the same
// ASCII text but for the case of letters: whole blocks, or all n where the last block, read to
// end at n, agrees too.
NRV_LANES_TARGET inline std::size_t EqualAsciiRunNoCase(const char* a, const char* b,
                                                        std::size_t n) {
  std::size_t i = 0;
  for (; i + Lanes::kSize <= n; i += Lanes::kSize) {
    if (!AsciiAgreesNoCase(Lanes::Load(a + i), Lanes::Load(b + i))) return i;
  }
  const std::size_t last = n - Lanes::kSize;
  if (i < n && AsciiAgreesNoCase(Lanes::Load(a + last), Lanes::Load(b + last))) return n;
  return i;
}

// Sweeps the bytes from `from` to `to` of the text at `p`, of at least a block through `to`:
// whether they hold only ASCII and canonical two-byte characters (a continuation byte at `from`
// may complete a lead before it, which must be C2..DF) and do not end with a byte C0..FF. Then
// `conts` receives their continuation bytes. The last bytes are read in a block that ends at
// `to`, overlapping the one before.
NRV_LANES_TARGET inline bool SweepTwoByteText(const char* p, std::size_t from, std::size_t to,
                                              std::size_t& conts) {
  V breaks = Lanes::Zero(), contSums = Lanes::Zero();
  std::size_t i = from;
  for (; i + Lanes::kSize <= to; i += Lanes::kSize) {
    const V x = Lanes::Load(p + i);
    breaks = Lanes::Or(breaks, TwoByteTextBreaks(x, Lanes::Before(p, i, x)));
    contSums = Lanes::AddSetLanes(contSums, Continuations(x));
  }
  if (i < to) {
    // Only the lanes not swept before.
    const std::size_t at = to - Lanes::kSize;
    const V x = Lanes::Load(p + at);
    const V fresh = Lanes::Fresh(to - i);
    breaks = Lanes::Or(breaks, Lanes::And(fresh, TwoByteTextBreaks(x, Lanes::Before(p, at, x))));
    contSums = Lanes::AddSetLanes(contSums, Lanes::And(fresh, Continuations(x)));
  }
  const auto last = static_cast<unsigned char>(p[to - 1]);
  if (Lanes::Any(breaks) || last >= 0xC0) return false;
  conts = Lanes::SetLanesIn(contSums);
  return true;
}

// SweepTwoByteText without the count, out of line: a match that reaches past its block is rare,
// and the sweep would have the search keep more in memory.
[[gnu::noinline]] NRV_LANES_TARGET inline bool TwoByteTextThrough(const char* p, std::size_t from,
                                                                  std::size_t to) {
  std::size_t conts = 0;
  return SweepTwoByteText(p, from, to, conts);
}

// A block of the text read for a search: its breaks, its continuation bytes and the places in it
// whose first and last byte are those sought (`ends`: the bytes that a match at each place ends
// with).
struct SiftedBlock {
  V breaks;
  std::uint32_t conts, candidates;
};

NRV_LANES_TARGET inline SiftedBlock SiftBlock(V x, V before, V ends, V firstByte, V lastByte) {
  return {TwoByteTextBreaks(x, before), Lanes::Bits(Continuations(x)),
          Lanes::Bits(Lanes::And(Lanes::Eq(x, firstByte), Lanes::Eq(ends, lastByte)))};
}

// The characters before a match at byte `match` of the block at `at`, whose lanes before `fresh`
// were read with the blocks before (their breaks `breaks`, their continuation bytes `conts`).
[[gnu::always_inline]] NRV_LANES_TARGET inline FoundChars CharsBeforeMatch(
    const char* p, std::size_t at, const SiftedBlock& block, std::uint32_t fresh, std::size_t match,
    std::size_t findSize, V breaks, std::size_t conts) {
  // The blocks before, this one up to the match's end and the bytes the match reaches beyond.
  const std::size_t through = match + findSize;
  const std::size_t inBlock = std::min(through - at, Lanes::kSize);
  if (Lanes::Any(
          Lanes::Or(breaks, Lanes::AndNot(Lanes::Fresh(Lanes::kSize - inBlock), block.breaks))))
    return {};
  // Counted first, so that nothing is kept in the vector registers across the sweep beyond.
  const std::size_t before =
      match - conts - Lanes::PopCount(block.conts & Lanes::LowBits(match - at) & fresh);
  if (through > at + Lanes::kSize && !TwoByteTextThrough(p, at + Lanes::kSize, through)) return {};
  return {before, true};
}

// FindCountingChars for a text with at least a block of places where a match could start. One
// read of each block finds the places whose first and last byte are those sought and sweeps the
// block for its breaks and continuation bytes. The last places are read in a block that ends
// with them, overlapping the one before.
[[gnu::always_inline]] NRV_LANES_TARGET inline FoundChars FindCountingCharsIn(
    std::string_view text, std::string_view find) {
  const char* p = text.data();
  const std::size_t n = text.size(), m = find.size(), places = n - m + 1;
  const char* ends = p + m - 1;
  const V firstByte = Lanes::Broadcast(find.front()), lastByte = Lanes::Broadcast(find.back());
  V breaks = Lanes::Zero();
  std::size_t conts = 0;
  const V head = Lanes::Load(p);
  SiftedBlock block =
      SiftBlock(head, Lanes::Before(p, 0, head), Lanes::Load(ends), firstByte, lastByte);
  std::size_t at = 0;
  for (;;) {
    // Laid out for the usual block, without a place whose first and last byte are those sought.
    if (block.candidates != 0) [[unlikely]] {
      if (const std::size_t match = MatchAmong(p, at, block.candidates, find); match != SIZE_MAX) {
        return CharsBeforeMatch(p, at, block, ~std::uint32_t{0}, match, m, breaks, conts);
      }
    }
    breaks = Lanes::Or(breaks, block.breaks);
    conts += Lanes::PopCount(block.conts);
    at += Lanes::kSize;
    if (at + Lanes::kSize > places) break;
    // Past the first block: the byte before each lane is read as a block of its own.
    block = SiftBlock(Lanes::Load(p + at), Lanes::Load(p + at - 1), Lanes::Load(ends + at),
                      firstByte, lastByte);
  }
  if (at < places) {
    // Only the lanes not read before; a block of places and more was read, so it does not start the
    // text.
    const std::size_t last = places - Lanes::kSize;
    const std::uint32_t fresh = ~Lanes::LowBits(at - last);
    block = SiftBlock(Lanes::Load(p + last), Lanes::Load(p + last - 1), Lanes::Load(ends + last),
                      firstByte, lastByte);
    if (const std::uint32_t candidates = block.candidates & fresh; candidates != 0) {
      if (const std::size_t match = MatchAmong(p, last, candidates, find); match != SIZE_MAX) {
        return CharsBeforeMatch(p, last, block, fresh, match, m, breaks, conts);
      }
    }
    breaks = Lanes::Or(breaks, block.breaks);
  }
  // No match: the bytes after the last place too hold only such characters.
  std::size_t rest = 0;
  if (Lanes::Any(breaks) || !SweepTwoByteText(p, places, n, rest)) return {};
  return {SIZE_MAX, true};
}

[[gnu::noinline]] NRV_LANES_TARGET inline FoundChars FindCountingCharsInBlocks(
    std::string_view text, std::string_view find) {
  return FindCountingCharsIn(text, find);
}

// The same search giving InStr's answer: the position of the match, or where the read does not
// decide or finds no match, what `otherwise` gives. The text and the text sought are still in the
// registers the search read them from, so handing them on saves the caller keeping them.
[[gnu::noinline]] NRV_LANES_TARGET inline std::int32_t FindCharPositionInBlocks(
    std::string_view text, std::string_view find, UndecidedSearch otherwise) {
  if (const FoundChars found = FindCountingCharsIn(text, find); found.before != SIZE_MAX) {
    if (found.decided) return static_cast<std::int32_t>(found.before + 1);
  } else if (found.decided) {
    return otherwise(text, find, true);
  }
  return otherwise(text, find, false);
}

// A walk block by block: the block at byte `i`, the characters before it, and the starts of
// characters in the block (bit k: byte `i` + k; none past the text's end) and their number. The
// highest byte read is kept beside it: in one struct with a vector the walk stays in memory. The
// steps that take it by reference are always inlined, for the same reason.
struct BlockWalk {
  std::size_t i = 0, chars = 0;
  std::uint32_t starts = 0;
  std::size_t here = 0;
};

// The starts of characters among the lanes of `x` as the decoder reads them: every byte but a
// continuation byte that completes a lead C0..DF before it.
NRV_LANES_TARGET inline std::uint32_t Starts(V x, V before) {
  return Lanes::Bits(Completing(x, before)) ^ Lanes::LowBits(Lanes::kSize);
}

// Takes the block `x` into the walk, its characters starting at `starts`.
NRV_LANES_TARGET inline void TakeBlock(BlockWalk& walk, V& high, V x, std::uint32_t starts) {
  high = Lanes::Max(high, x);
  walk.starts = starts;
  walk.here = Lanes::PopCount(starts);
}

// Reads the block at `walk.i`, which is not the text's first (0 < i < n); the last block ends
// with the text, the bytes before `i` in it dropped.
[[gnu::always_inline]] NRV_LANES_TARGET inline void ReadBlock(const char* p, std::size_t n,
                                                              BlockWalk& walk, V& high) {
  if (walk.i + Lanes::kSize <= n) {
    const V x = Lanes::Load(p + walk.i);
    TakeBlock(walk, high, x, Starts(x, Lanes::Load(p + walk.i - 1)));
  } else {
    const std::size_t at = n - Lanes::kSize;
    const V x = Lanes::Load(p + at);
    TakeBlock(walk, high, x, Starts(x, Lanes::Load(p + at - 1)) >> (walk.i - at));
  }
}

// Walks on from the block read to the one that holds the start of the character numbered
// `wanted` (>= the characters before the block read) and gives its byte offset; the text's size,
// with every block passed, when it holds no more characters.
[[gnu::always_inline]] NRV_LANES_TARGET inline std::size_t WalkToChar(const char* p, std::size_t n,
                                                                      BlockWalk& walk, V& high,
                                                                      std::size_t wanted) {
  for (;;) {
    if (const std::size_t k = wanted - walk.chars; k < walk.here)
      return walk.i + Lanes::NthSetBit(walk.starts, k);
    walk.chars += walk.here;
    walk.here = 0;
    walk.i += Lanes::kSize;
    if (walk.i >= n) {
      walk.i = n;
      return n;
    }
    ReadBlock(p, n, walk, high);
  }
}

// Walks a text of at least a block without a byte E0..FF to the characters numbered `first` and
// `last` (first <= last), as the decoder reads them; not walked where a block read holds such a
// byte. Without longer leads nothing needs checking, and no step is taken per character.
[[gnu::always_inline]] NRV_LANES_TARGET inline CharWalk WalkOneAndTwoByteTextIn(std::string_view s,
                                                                                std::size_t first,
                                                                                std::size_t last) {
  const char* p = s.data();
  const std::size_t n = s.size();
  BlockWalk walk;
  V high = Lanes::Zero();
  // The first character sought starts no sooner than `first - chars` bytes after byte `i`: far
  // off, the whole blocks before that are counted without a decision per block. Laid out off the
  // path of a near character, the usual slice.
  while (first - walk.chars >= 4 * Lanes::kSize && n - walk.i >= Lanes::kSize) [[unlikely]] {
      const std::size_t end =
          walk.i + std::min(first - walk.chars, n - walk.i) / Lanes::kSize * Lanes::kSize;
      V sums = Lanes::Zero();
      for (std::size_t b = walk.i; b < end; b += Lanes::kSize) {
        const V x = Lanes::Load(p + b);
        sums = Lanes::AddSetLanes(sums, Completing(x, Lanes::Before(p, b, x)));
        high = Lanes::Max(high, x);
      }
      if (Lanes::Any(LongerLeads(high))) return {};
      walk.chars += end - walk.i - Lanes::SetLanesIn(sums);
      walk.i = end;
    }
  if (walk.i == 0) {
    const V x = Lanes::Load(p);
    TakeBlock(walk, high, x, Starts(x, Lanes::Before(p, 0, x)));
  } else if (walk.i < n) {
    ReadBlock(p, n, walk, high);
  }
  // Both characters are found among the starts of their blocks, often the same one.
  CharWalk result;
  result.from = WalkToChar(p, n, walk, high, first);
  result.to = WalkToChar(p, n, walk, high, last);
  result.passed = result.to == n ? walk.chars : last;
  result.walked = !Lanes::Any(LongerLeads(high));
  return result;
}

[[gnu::noinline]] NRV_LANES_TARGET inline CharWalk WalkOneAndTwoByteText(std::string_view s,
                                                                         std::size_t first,
                                                                         std::size_t last) {
  return WalkOneAndTwoByteTextIn(s, first, last);
}

// CharSlice by that walk, from character `first` up to character `last`; where it cannot walk the
// text, by the steps of CharSliceStepping, to which the text and ends are handed on in the
// registers they were read from.
[[gnu::noinline]] NRV_LANES_TARGET inline std::string_view SliceOneAndTwoByteText(
    std::string_view s, std::size_t first, std::size_t last) {
  if (const CharWalk walk = WalkOneAndTwoByteTextIn(s, first, last); walk.walked) {
    return {s.data() + walk.from, walk.to - walk.from};
  }
  return CharSliceStepping(s, first, last - first);
}
