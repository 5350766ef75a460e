#pragma once
// The session object of the library as far as the application core asks it. The CAD session
// subsystem implements it; until then gSldWorks4EDM stays null.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/automation/Variant.h"
#include "session/ISwEventSink.h"

namespace nrvsw {

class clsISldWorks4EDM {
 public:
  virtual ~clsISldWorks4EDM() = default;

  // --- what the CAD side of the application core uses. A session object that does not offer one
  // of these members raises error 438 for it.
  // Takes the CAD application object over; Nothing detaches it.
  virtual void SetSession(const platform::automation::ObjectRef& cadApp);
  // True when the CAD application object is set and answers.
  virtual bool IsValidSession();
  // Attaches to a CAD session that is already running; true on success (false inside the add-in).
  virtual bool UseOpenSession();
  // The CAD process's id and its main window (0 without one).
  virtual std::int32_t ProcessID();
  virtual std::int32_t hwnd();
  // The add-in's callback object (clsSwAddInCallbacks), the CAD event sink and the OLE message
  // handler; setting Nothing drops them.
  virtual platform::automation::ObjectRef AddIn();
  virtual void SetAddIn(const platform::automation::ObjectRef& addIn);
  virtual std::shared_ptr<ISwEventSink> Events();
  virtual void SetEvents(const std::shared_ptr<ISwEventSink>& events);
  virtual platform::automation::ObjectRef MessageHandler();
  virtual void SetMessageHandler(const platform::automation::ObjectRef& handler);
  virtual void SetCustomEventHandlingEnabled(bool enabled);
  // GUIType 9 pull-down menu, 10 pop-up menu, 11 toolbar; Number 0..99.
  virtual void SetGUIDisplayStatus(std::int32_t GUIType, std::int32_t Number, std::int32_t status);
  // Unloads the add-in library from the CAD system.
  virtual void UnLoadAddIn(const std::string& AddInDLL);

  // --- what the application core's connection step, notices, add-in loading and stored calls
  // use. A session object that does not offer one of these members raises error 438 for it.
  // The CAD add-in object of NrvSWAddIn as the CAD system hands it out; GetAddInObject fetches
  // the add-in object of the add-in with that class id.
  virtual platform::automation::ObjectRef AddInObject();
  virtual void SetAddInObject(const platform::automation::ObjectRef& addInObject);
  virtual platform::automation::ObjectRef GetAddInObject(const std::string& AddInCLSID);
  // True when the CAD system hands out an add-in object for the class id.
  virtual bool IsCOMAddInLoaded(const std::string& AddInCLSID);
  // Loads the add-in: 0 loaded now, 1 not loaded, 2 was already loaded, -1 not an add-in, -2 no
  // CAD application attached.
  virtual std::int32_t LoadAddIn2(const std::string& AddInFullFileName);
  // Calls the CAD add-in back with "MenuItem99" (nothing inside the add-in itself).
  virtual bool WakeUpAddIn(const std::string& AddInDLL);
  // Takes the CAD system's active document as the session's current one.
  virtual void SetActiveDoc();
  // Builds the menus, pop-up menus and toolbars for the current document type.
  virtual void RefreshGUI();
  // Runs the function calls stored while the Norvane connection was blocked.
  virtual void ExecStoredFuncs();
  // True when the named function runs in the CAD add-in.
  virtual bool IsAddInFunc(const std::string& FnName, bool& UnSupported);

  // The session's CAD application object; Nothing without one.
  virtual platform::automation::ObjectRef Session() = 0;
  // True when the library runs inside the CAD process as its add-in.
  virtual bool IsAddInSession() = 0;
  // Calls a function of the CAD-side add-in through its callback object (loading the add-in when
  // needed); returns that call's result, 0 when the session does not act. A session that does not
  // offer it raises error 438.
  virtual std::int32_t CallBackAddIn(const std::string& AddInName,
                                     const std::string& CallbackFuncName,
                                     const std::string& CallbackArgs);
  // Runs the CAD function FnName with its arguments through the function dispatch (possibly a
  // little later, by the dispatch's rules); returns its result, 0 meaning failure. A session that
  // does not offer it raises error 438.
  virtual std::int32_t CallFunc(const std::string& FnName, const platform::automation::Variant& FnArgs,
                                const platform::automation::ObjectRef& swDoc,
                                std::int32_t EDM_Context, bool EDM_IsInContext,
                                const std::string& EDM_ContextFile,
                                const std::string& EDM_ContextKEY, std::int32_t EDM_ReturnType);
  // The full file name of the CAD system's active document; empty when no document is active.
  // A session that does not offer it raises error 438.
  virtual std::string ActiveDocFullName();
};

extern std::shared_ptr<clsISldWorks4EDM> gSldWorks4EDM;

// The Boolean property of the CAD application object that is set to True when a session outside
// the add-in takes over a running CAD application (the session attach and the application core's
// server search set the same one).
inline constexpr const char* kCadAttachFlagProperty = "Visible";

}  // namespace nrvsw
