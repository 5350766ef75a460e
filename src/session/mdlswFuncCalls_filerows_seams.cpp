/*
 * Holds the single shared seam table, created on first use and never deleted, so its slots stay
 * usable until the process ends.
 */
#include "session/mdlswFuncCalls_filerows_seams.h"

namespace nrvsw {

FileRowSeams& TheFileRowSeams() {
  static auto* neighbours = new FileRowSeams();
  return *neighbours;
}

}  // namespace nrvsw
