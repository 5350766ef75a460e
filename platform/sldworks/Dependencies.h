#pragma once
// What SolidWorks derives from a document's references for its dependency and external-reference
// calls: the referenced files (one level or all levels) and the references that features hold.
#include <optional>
#include <string>

#include "platform/automation/Variant.h"
#include "platform/sldworks/DocumentModel.h"

namespace platform::sldworks {

class SldWorks;

// The model of a file: the loaded document's, or read from the disk; nothing when unreadable.
std::optional<model::Document> ModelOf(const SldWorks& app, const std::string& fileName);

// A flat array of (file name, full path) pairs, or of (file name, full path, read-only) triples,
// for the files the model references; with `traverse` the files those reference too, each file
// once. Empty when the model references nothing. Search rules change nothing here: the simulated
// references are full paths.
automation::Variant DependencyList(const SldWorks& app, const model::Document& model, bool traverse,
                                   bool readOnlyInfo);

}  // namespace platform::sldworks
