#pragma once
// The CAD revision by which the application and document wrappers choose the Document Manager
// interfaces they hold.

namespace nrvsw {

// The leading number of the session object's revision as the runtime's Val reads it ("16.0.0"
// gives 16, "15.3.0" 15.3); 0, the absence of a CAD session, for an empty revision or without a
// session object.
double DmCadRevision();

}  // namespace nrvsw
