#pragma once
// Objects inserted into a document from a file (an embedded worksheet, for example), placed at a
// point: through the document (the older call, answering a Boolean) and through its extension
// with a style (answering the inserted object, whose default value is True). The document keeps
// them while it is loaded, so that a test reads where each went.
#include <memory>
#include <string>
#include <vector>

#include "platform/automation/Members.h"

namespace platform::sldworks {

class ModelDoc2;
class DrawingDoc;
class ModelDocExtension;

struct InsertedObject {
  std::string file;
  bool link = false;
  int style = 0;  // 0 through the older call
  double x = 0, y = 0, z = 0;
};

// Null (or False) when the file is not on the disk.
std::shared_ptr<automation::AutomationObject> InsertObjectFromFile(ModelDoc2& doc,
                                                                   const std::string& file,
                                                                   bool link, int style, double x,
                                                                   double y, double z);
// What the document received, in order.
std::vector<InsertedObject> InsertedObjects(const ModelDoc2& doc);

// ModelDoc2.InsertObjectFromFile (file, link, x, y, z) and ModelDocExtension.InsertObjectFromFile
// (file, link, style, x, y, z), for the member tables.
void AddObjectInsertionMembers(automation::MemberList<DrawingDoc>& m);
void AddObjectInsertionMembers(automation::MemberList<ModelDocExtension>& m);

}  // namespace platform::sldworks
