#pragma once
// The record primitives of the CAD side: Norvane environment variables, fields of one record,
// free expressions, administrator procedures, and the record keys of documents, library parts and
// configurations with the questions whether Norvane knows them. Everything goes through the
// call layer; nothing here writes entry or exit lines to the application log.
#include <cstdint>
#include <string>

#include "nrv/NrvLayerSeams.h"
#include "nrv/NrvRecordProcs.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

using platform::automation::Variant;

// --- environment variables, expressions, fields, procedures
void NrvSetEnvVar(const std::string& Name, const std::string& Value);
// Pair lists: a one-dimensional array of [name, value] arrays with bounds 0 and 1; other
// elements and pairs without a name are skipped.
void NrvSetEnvVars(const Variant& Pairs);
std::string NrvPrepExpression(const std::string& Expression);
// The field of the record that the where clause selects in the folder; Empty for no answer.
// Raises 5 for a folder name or where clause that holds a double quote.
NrvRecordSeams::NrvGetRecordFieldSignature NrvGetRecordField;
void NrvSetRecordFields(const Variant& Pairs, const std::string& ORXKEY,
                        std::int32_t RecordFolderContext, const std::string& FullFileName,
                        const std::string& RecordWhereClause);
void NrvCallProc(const std::string& CallString, const std::string& ReturnValue,
                 const std::string& ORXKEY, std::int32_t RecordFolderContext,
                 const std::string& ContextFolder);
void NrvCallProcs(const Variant& Pairs, const std::string& ORXKEY, std::int32_t RecordFolderContext,
                  const std::string& ContextFolder);
// The identity folder of a folder name (exact letters); empty for other names.
std::string NrvIdentityFolder(const std::string& FolderName);

// --- record keys (main version 5; empty otherwise)
// FullFileName is trimmed in the caller's variable.
NrvRecordSeams::NrvGetORXKEYSignature NrvGetORXKEY;
NrvRecordSeams::NrvGetLibPartORXKEYSignature NrvGetLibPartORXKEY;

// --- known documents (the questions by name: nrv/NrvRecordProcs.h)
// Main version 4: asks Norvane about the file parts {full name, folder, base name}.
bool IsKnownInNORVANE(const Variant& FileParts);

// --- notices in a document's record, and whether Norvane knows a document, a library part or a
// configuration: nrv/NrvRecordProcs.h.

}  // namespace nrvsw
