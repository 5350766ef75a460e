#pragma once
// What a fault run is judged by: the SolidWorks documents on the simulated disk and Norvane's
// records, taken before and after the run, and a signature of both in which the keys of new
// records stand as the files they were made of, so that a run's outcome compares with a clean
// run's whatever keys the records got.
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

// The records and documents as lines (sorted), the keys of records new since `before` written as
// {their original file}, the documents' dates and the records' volatile fields left out.
std::set<std::string> Signature(const nrvhost::HostWorld& world, const RecordFiles& before);

}  // namespace nrvtest::faults
