#include "served_classes.h"

namespace nrvsw {

// The add-in's classes come with the add-in class; until then it serves none.
platform::automation::ObjectRef NewServedObject(std::string_view) { return nullptr; }

}  // namespace nrvsw
