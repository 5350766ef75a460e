#pragma once
// The small worlds that the suites of the system's own code run in, each composed of opt-in parts
// (tests/support/world/). A part owns its set-up and its tear-down and puts back the late-bound
// entries it fills; a world lists its parts in the order they come (and go the other way). A
// fixture derives from testing::Test and one world, and adds what only its tests need:
//
//   class OpenDocTest : public ::testing::Test, protected world::CadDocumentsWorld { ... };
//
// The parts, from the ground up:
//   MachineAndClock  the runtime pinned, a fresh workspace with drive C, a scripted user
//   LibraryAtLoad    the add-in library at its load state, its module registered
//   AppObject        the application object, the classes it creates as doubles, one journal
//   AppCore          the application core's neighbours (connection, session, lists) as doubles
//   StartedLibrary   the library started, its log in C:\Logs with every level
//   CadSession       SolidWorks' application as the CAD session, the real session object
//   CadDocuments     the document primitives and property readers, documents written per test
#include "support/world/app_core.h"
#include "support/world/app_object.h"
#include "support/world/cad_documents.h"
#include "support/world/cad_session.h"
#include "support/world/library.h"
#include "support/world/machine.h"
#include "support/world/started_library.h"

namespace nrvtest::world {

// The machine and its clock, and the add-in library at its load state.
class LibraryWorld : public MachineAndClock, public LibraryAtLoad {
 public:
  LibraryWorld() : LibraryAtLoad(workspace_) {}
};

// ... with the application object.
class AppWorld : public MachineAndClock, public LibraryAtLoad, public AppObject {
 public:
  AppWorld() : LibraryAtLoad(workspace_) {}
};

// ... with the application object and its core's neighbours.
class AppCoreWorld : public MachineAndClock,
                     public LibraryAtLoad,
                     public AppObject,
                     public AppCore {
 public:
  AppCoreWorld() : LibraryAtLoad(workspace_), AppCore(*this, workspace_) {}
};

// ... with the library started.
class StartedWorld : public MachineAndClock,
                     public LibraryAtLoad,
                     public AppObject,
                     public AppCore,
                     public StartedLibrary {
 public:
  StartedWorld()
      : LibraryAtLoad(workspace_),
        AppCore(*this, workspace_),
        StartedLibrary(static_cast<MachineAndClock&>(*this)) {}
};

// ... with SolidWorks' application as the CAD session.
class CadSessionWorld : public MachineAndClock,
                        public LibraryAtLoad,
                        public AppObject,
                        public AppCore,
                        public StartedLibrary,
                        public CadSession {
 public:
  CadSessionWorld()
      : LibraryAtLoad(workspace_),
        AppCore(*this, workspace_),
        StartedLibrary(static_cast<MachineAndClock&>(*this)),
        CadSession(workspace_) {}
};

// ... with the session's documents.
class CadDocumentsWorld : public MachineAndClock,
                          public LibraryAtLoad,
                          public AppObject,
                          public AppCore,
                          public StartedLibrary,
                          public CadSession,
                          public CadDocuments {
 public:
  CadDocumentsWorld()
      : LibraryAtLoad(workspace_),
        AppCore(*this, workspace_),
        StartedLibrary(static_cast<MachineAndClock&>(*this)),
        CadSession(workspace_),
        CadDocuments(*this, *this, *this) {}
};

}  // namespace nrvtest::world
