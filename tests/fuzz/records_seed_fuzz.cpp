// Norvane's records seed (norvane/records.ini): a seed is refused whole, naming one of its lines,
// or it makes a fresh database that holds its records, in key order, with the values it gives.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "fuzz/ScratchFolder.h"
#include "platform/norvane/RecordDatabase.h"

namespace fs = std::filesystem;
namespace norvane = platform::norvane;

namespace {

// Lines as the seed reader counts them: CR LF, LF and CR each end one.
std::size_t LineCount(std::string_view text) {
  std::size_t lines = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
      ++lines;
    }
  }
  return lines;
}

void ExpectLineNamed(const std::string& refusal, const std::string& seed) {
  constexpr std::string_view kPrefix = "records.ini line ";
  const long line = refusal.rfind(kPrefix, 0) == 0
                        ? std::strtol(refusal.c_str() + kPrefix.size(), nullptr, 10)
                        : 0;
  if (line < 1 || static_cast<std::size_t>(line) > LineCount(seed)) {
    nrvfuzz::Broken("a refusal names no line of its seed: " + refusal, seed);
  }
}

// A number reads back as SQLite writes it: the same value, to its 15 digits.
bool SameNumber(const std::string& given, const std::string& read) {
  if (given.empty() || read.empty()) return given.empty() && read.empty();
  const double a = std::strtod(given.c_str(), nullptr);
  const double b = std::strtod(read.c_str(), nullptr);
  return std::fabs(a - b) <= 1e-14 * std::max(std::fabs(a), std::fabs(b));
}

bool KeyOrder(const std::string& a, const std::string& b) {
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

void ExpectHeld(norvane::RecordDatabase& db, const norvane::RecordSeed& seed,
                const std::string& text) {
  std::vector<std::string> keys;
  for (const auto& record : seed.records) keys.push_back(record.key);
  std::sort(keys.begin(), keys.end(), KeyOrder);
  if (db.Select("", "") != keys) nrvfuzz::Broken("the database lacks records of its seed", text);
  for (const auto& record : seed.records) {
    for (const auto& [name, value] : record.fields) {
      const std::string read = db.Field(record.key, name);
      const bool same =
          seed.FieldOf(record.folder, name)->type == 'N' ? SameNumber(value, read) : value == read;
      if (!same) {
        nrvfuzz::Broken(
            "record " + record.key + " field " + name + " reads " + read + ", not " + value, text);
      }
    }
  }
  if (db.CurrentRecord() != seed.current) nrvfuzz::Broken("the current record changed", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const nrvfuzz::ScratchFolder folder("nrv-seed");
  const fs::path seedFile = folder.Path() / "records.ini";
  const fs::path databaseFile = folder.Path() / "records.db";
  std::ofstream(seedFile, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const std::string text = nrvfuzz::FileText(data, size);
  norvane::RecordSeed seed;
  try {
    seed = norvane::ParseRecordSeed(text);
  } catch (const norvane::RecordSeedError& e) {
    ExpectLineNamed(e.what(), text);
    try {
      norvane::RecordDatabase::Open(databaseFile, seedFile);
    } catch (const norvane::RecordSeedError&) {
      if (fs::exists(databaseFile)) nrvfuzz::Broken("a refused seed left a database", text);
      return 0;
    }
    nrvfuzz::Broken("a refused seed made a database", text);
  }
  // Whatever the reader takes must load: any other error ends the run as a crash.
  auto db = norvane::RecordDatabase::Open(databaseFile, seedFile);
  ExpectHeld(*db, seed, text);
  db->Close();
  fs::remove(databaseFile);
  return 0;
}
