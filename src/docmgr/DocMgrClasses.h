#pragma once
namespace nrvsw {

// Fills the session object's slot that makes the Document Manager access object (clsSwDocMgr).
// A slot that a test already filled with a double stays as it is.
void InstallDocMgrClasses();

}  // namespace nrvsw
