// Scans of UTF-8 text a block of bytes at a time, written once for blocks of either width:
// Unicode.cpp includes this file once per width, inside a namespace that first defines `Lanes`
// (the block's operations) and NRV_LANES_TARGET (the instructions the width needs), which every
// function here carries. No include guard, for that reason.
//
// In a text of ASCII and two-byte characters each lane is read beside the byte before it: a
// continuation byte right after a lead completes a character, every other byte starts one.

using V = Lanes::V;

// The lanes that break a text of ASCII and canonical two-byte characters: a continuation byte
// without a lead C2..DF before it or such a lead without one after it, the overlong leads C0 and
// C1 and the leads of longer characters. Not zero where a lane breaks it.
NRV_LANES_TARGET inline V TwoByteTextBreaks(V x, V before) {
  const V unpaired = Lanes::Xor(Lanes::Continuations(x), Lanes::LeadsFrom<0xC2>(before));
  const V overlong =
      Lanes::Eq(Lanes::Or(x, Lanes::Broadcast(1)), Lanes::Broadcast(static_cast<char>(0xC1)));
  return Lanes::Or(Lanes::Or(unpaired, overlong), Lanes::LongerLeads(x));
}

// Continuation bytes that complete a character: right after a lead C0..DF.
NRV_LANES_TARGET inline V Completing(V x, V before) {
  return Lanes::And(Lanes::Continuations(x), Lanes::LeadsFrom<0xC0>(before));
}

// Sweeps the bytes from `from` to `to` of the text at `p`, of at least a block through `to`:
// whether they hold only ASCII and canonical two-byte characters (a continuation byte at `from`
// may complete a lead before it) and do not end with a lead. Then `conts` receives their
// continuation bytes. The last bytes are read in a block that ends at `to`, overlapping the one
// before.
NRV_LANES_TARGET inline bool SweepTwoByteText(const char* p, std::size_t from, std::size_t to,
                                              std::size_t& conts) {
  V breaks = Lanes::Zero(), contSums = Lanes::Zero();
  std::size_t i = from;
  for (; i + Lanes::kSize <= to; i += Lanes::kSize) {
    const V x = Lanes::Load(p + i);
    breaks = Lanes::Or(breaks, TwoByteTextBreaks(x, Lanes::Before(p, i, x)));
    contSums = Lanes::AddSetLanes(contSums, Lanes::Continuations(x));
  }
  if (i < to) {
    // Only the lanes not swept before.
    const std::size_t at = to - Lanes::kSize;
    const V x = Lanes::Load(p + at);
    const V fresh = Lanes::Fresh(to - i);
    breaks = Lanes::Or(breaks, Lanes::And(fresh, TwoByteTextBreaks(x, Lanes::Before(p, at, x))));
    contSums = Lanes::AddSetLanes(contSums, Lanes::And(fresh, Lanes::Continuations(x)));
  }
  const auto last = static_cast<unsigned char>(p[to - 1]);
  if (Lanes::Any(breaks) || (last >= 0xC2 && last < 0xE0)) return false;
  conts = Lanes::SetLanesIn(contSums);
  return true;
}

// A block of the text read for FindCountingCharsInBlocks: its breaks, its continuation bytes and
// the places in it whose first and last byte are those sought.
struct SiftedBlock {
  V breaks;
  std::uint32_t conts, candidates;
};

NRV_LANES_TARGET inline SiftedBlock SiftBlock(const char* p, std::size_t at, std::size_t findSize, V firstByte,
                                              V lastByte) {
  const V x = Lanes::Load(p + at);
  return {TwoByteTextBreaks(x, Lanes::Before(p, at, x)), Lanes::Bits(Lanes::Continuations(x)),
          Lanes::Bits(Lanes::And(Lanes::Eq(x, firstByte), Lanes::Eq(Lanes::Load(p + at + findSize - 1), lastByte)))};
}

// The characters before a match at byte `match` of the block at `at`, whose lanes before `fresh`
// were read with the blocks before (their breaks `breaks`, their continuation bytes `conts`).
NRV_LANES_TARGET inline FoundChars CharsBeforeMatch(const char* p, std::size_t at, const SiftedBlock& block,
                                                    std::uint32_t fresh, std::size_t match, std::size_t findSize,
                                                    V breaks, std::size_t conts) {
  // The blocks before, this one up to the match's end and the bytes the match reaches beyond.
  const std::size_t through = match + findSize;
  if (Lanes::Any(breaks) ||
      (Lanes::NonZero(block.breaks) & Lanes::LowBits(std::min(through - at, Lanes::kSize))) != 0) {
    return {};
  }
  std::size_t beyond = 0;
  if (through > at + Lanes::kSize && !SweepTwoByteText(p, at + Lanes::kSize, through, beyond)) return {};
  return {match - conts - Lanes::PopCount(block.conts & Lanes::LowBits(match - at) & fresh), true};
}

// FindCountingChars for a text with at least a block of places where a match could start. One
// read of each block finds the places whose first and last byte are those sought and sweeps the
// block for its breaks and continuation bytes. The last block of places ends with them,
// overlapping the one before.
[[gnu::noinline]] NRV_LANES_TARGET inline FoundChars FindCountingCharsInBlocks(std::string_view text,
                                                                               std::string_view find) {
  const char* p = text.data();
  const std::size_t n = text.size(), m = find.size(), places = n - m + 1;
  const V firstByte = Lanes::Broadcast(find.front()), lastByte = Lanes::Broadcast(find.back());
  V breaks = Lanes::Zero();
  std::size_t conts = 0;
  std::size_t at = 0;
  // The lanes not read with the blocks before.
  std::uint32_t fresh = Lanes::LowBits(Lanes::kSize);
  for (SiftedBlock block = SiftBlock(p, 0, m, firstByte, lastByte);;) {
    if (const std::uint32_t candidates = block.candidates & fresh; candidates != 0) {
      if (const std::size_t match = MatchAmong(p, at, candidates, find); match != SIZE_MAX) {
        return CharsBeforeMatch(p, at, block, fresh, match, m, breaks, conts);
      }
    }
    breaks = Lanes::Or(breaks, block.breaks);
    // Counted for the blocks before a match, which the last block never is.
    conts += Lanes::PopCount(block.conts);
    const std::size_t next = at + Lanes::kSize;
    if (next >= places) break;
    at = std::min(next, places - Lanes::kSize);
    fresh = ~Lanes::LowBits(next - at);
    block = SiftBlock(p, at, m, firstByte, lastByte);
  }
  // No match: the bytes after the last place too hold only such characters.
  std::size_t rest = 0;
  if (Lanes::Any(breaks) || !SweepTwoByteText(p, places, n, rest)) return {};
  return {SIZE_MAX, true};
}

// A walk block by block: the block at byte `i`, the characters before it, the leads of longer
// characters seen, and where a character sought was found, the starts of characters in its block.
struct BlockWalk {
  std::size_t i = 0, chars = 0;
  V longer;
  std::uint32_t starts = 0;
  std::size_t here = 0;
};

// Whether the block at `walk.i`, whose characters start at the bits of `starts` (bit k: byte
// `walk.i` + k), holds the start of the character numbered `wanted`: then `at` receives its byte
// offset and the walk keeps the block's starts; else the walk passes the block's characters.
NRV_LANES_TARGET inline bool FoundInBlock(BlockWalk& walk, std::uint32_t starts, std::size_t wanted,
                                          std::size_t& at) {
  const std::size_t here = Lanes::PopCount(starts);
  if (wanted - walk.chars >= here) {
    walk.chars += here;
    return false;
  }
  walk.starts = starts;
  walk.here = here;
  at = walk.i + Lanes::NthSetBit(starts, wanted - walk.chars);
  return true;
}

// Walks on to the block that holds the start of the character numbered `wanted` (>= the
// characters passed) and gives its byte offset; the text's size, with every block passed, when
// it holds no more characters. The last block ends with the text.
NRV_LANES_TARGET inline std::size_t WalkToChar(const char* p, std::size_t n, BlockWalk& walk, std::size_t wanted) {
  std::size_t at = n;
  for (; walk.i + Lanes::kSize <= n; walk.i += Lanes::kSize) {
    const V x = Lanes::Load(p + walk.i);
    walk.longer = Lanes::Or(walk.longer, Lanes::LongerLeads(x));
    if (FoundInBlock(walk, ~Lanes::Bits(Completing(x, Lanes::Before(p, walk.i, x))), wanted, at)) return at;
  }
  if (walk.i < n) {
    // The bytes before `walk.i` in the last block were passed.
    const V x = Lanes::Load(p + n - Lanes::kSize);
    walk.longer = Lanes::Or(walk.longer, Lanes::LongerLeads(x));
    const std::uint32_t starts = ~Lanes::Bits(Completing(x, Lanes::Before(p, n - Lanes::kSize, x))) &
                                 Lanes::LowBits(Lanes::kSize);
    if (FoundInBlock(walk, starts >> (Lanes::kSize - (n - walk.i)), wanted, at)) return at;
    walk.i = n;
  }
  return n;
}

// Walks a text of at least a block without a byte E0..FF to the characters numbered `first` and
// `last` (first <= last), as the decoder reads them; not walked where a block read holds such a
// byte. Without longer leads nothing needs checking, and no step is taken per character.
[[gnu::noinline]] NRV_LANES_TARGET inline CharWalk WalkOneAndTwoByteText(std::string_view s, std::size_t first,
                                                                         std::size_t last) {
  const char* p = s.data();
  const std::size_t n = s.size();
  BlockWalk walk{0, 0, Lanes::Zero()};
  // The first character sought starts no sooner than `first - chars` bytes after byte `i`: far
  // off, the whole blocks before that are counted without a decision per block.
  while (first - walk.chars >= 4 * Lanes::kSize && n - walk.i >= Lanes::kSize) {
    const std::size_t end = walk.i + std::min(first - walk.chars, n - walk.i) / Lanes::kSize * Lanes::kSize;
    V sums = Lanes::Zero();
    for (std::size_t b = walk.i; b < end; b += Lanes::kSize) {
      const V x = Lanes::Load(p + b);
      sums = Lanes::AddSetLanes(sums, Completing(x, Lanes::Before(p, b, x)));
      walk.longer = Lanes::Or(walk.longer, Lanes::LongerLeads(x));
    }
    if (Lanes::Any(walk.longer)) return {};
    walk.chars += end - walk.i - Lanes::SetLanesIn(sums);
    walk.i = end;
  }
  // Then block by block: both characters are found among the starts of their blocks, often the
  // same one.
  CharWalk result;
  result.from = WalkToChar(p, n, walk, first);
  result.to = result.from < n && last - walk.chars < walk.here
                  ? walk.i + Lanes::NthSetBit(walk.starts, last - walk.chars)
                  : WalkToChar(p, n, walk, last);
  result.passed = result.to == n ? walk.chars : last;
  result.walked = !Lanes::Any(walk.longer);
  return result;
}
