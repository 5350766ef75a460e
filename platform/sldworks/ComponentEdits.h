#pragma once
// Components added to and deleted from an assembly: the one core under the user's drop of a file,
// the add-in's insertion of a component and the user's delete. Each change marks the assembly
// changed and raises the item notification of the assembly.
#include <memory>
#include <string>

namespace platform::sldworks {

class ModelDoc2;
class Component2;

// Adds a component of `file` (a part or assembly) to the active configuration of `assembly`,
// named after the file with the next free instance number ("Bracket-3") and placed at x, y, z
// (metres). `configuration` is the referenced one; empty for the model's active one. Null when
// `assembly` is no assembly with a configuration, or the file is no part or assembly that loads.
std::shared_ptr<Component2> AddComponentToAssembly(ModelDoc2& assembly, const std::string& file,
                                                   const std::string& configuration, double x,
                                                   double y, double z);

// Deletes the top-level component `name` from the active configuration of `assembly`; false when
// it has none of that name. Models that nothing refers to any more leave the application.
bool DeleteComponentFromAssembly(ModelDoc2& assembly, const std::string& name);

}  // namespace platform::sldworks
