#pragma once
// What a fault run is judged by: the SolidWorks documents on the simulated disk and Norvane's
// records, taken before and after the run, and a signature of both in which the keys of new
// records stand as the files they were made of and dates and times as placeholders, so that a
// run's outcome compares with a clean run's whatever keys the records got and whenever it ran.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "world/HostWorld.h"

namespace nrvtest::faults {

// Every SolidWorks document of the disk (Windows path, upper-cased) with its bytes.
using DocumentFiles = std::map<std::string, std::string>;
DocumentFiles TakeDocumentFiles();

// Norvane's records: key -> the record's file (DOCNAME0).
using RecordFiles = std::map<std::string, std::string>;
RecordFiles TakeRecordFiles(const nrvhost::HostWorld& world);

// SolidWorks' lock file of an open document ("~$Part.sldprt"): SolidWorks' own, no document.
bool IsLockFile(const std::string& path);

// The file a new record was made of (FILE_ORIG_NAME without the save date of identification by
// date); empty when it names none.
std::string OriginalOfRecord(const nrvhost::HostWorld& world, const std::string& key);

// The references of a document file that lead to no file; "unreadable" when the file is no
// document.
std::vector<std::string> MissingReferences(const std::string& file, const std::string& bytes);

// The records with every field and their structure, and the documents with their properties,
// configurations and references, as lines (sorted); the keys of records new since `before`
// written as {their original file}.
std::set<std::string> Signature(const nrvhost::HostWorld& world, const RecordFiles& before);

// The reports the save writes into Norvane's work path, each under its name.
using Reports = std::map<std::string, std::string>;
Reports TakeReports(const nrvhost::HostWorld& world);

// What a job left: the signature, the reports it wrote since `reportsBefore` ("report NAME 007
// line", in their order) and its answer ("answer 0"), keys and dates as in the signature.
std::set<std::string> JobResult(const nrvhost::HostWorld& world, const RecordFiles& recordsBefore,
                                const Reports& reportsBefore, std::int32_t answer);

}  // namespace nrvtest::faults
