// The named application state: by exact name through the application object, and its reset.
#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "platform/automation/Error.h"

namespace {

using namespace nrvsw;
using platform::automation::Variant;

// Sets and reads the application state by name and through the methods of ThisApp, and checks that
// both show the same values. Names match exactly, incoming values are converted to the type of the
// state, and some states cannot be set by name; the shutdown and no-server flags are raised
// through their own one-way calls. Finish puts the state back, so a second Start begins afresh.
class NamedStateTest : public ::testing::Test, protected nrvtest::world::AppWorld {};

TEST_F(NamedStateTest, SettableNamesAreStoredInTheirTypes) {
  AppSetGlobalVar("App_UnattendedApp", Variant(-1));
  AppSetGlobalVar("CAD_IsAddInSession", Variant("True"));
  AppSetGlobalVar("CAD_MainVersion", Variant("12"));
  AppSetGlobalVar("EDM_MainVersion", Variant(5.0));
  AppSetGlobalVar("EDM_hWnd", Variant(4711));
  EXPECT_TRUE(ThisApp->UnattendedApp());
  EXPECT_TRUE(ThisApp->CAD_IsAddInSession());
  EXPECT_EQ(AppGetGlobalVar("CAD_MainVersion").Type(), platform::automation::VarType::Long);
  EXPECT_EQ(ThisApp->CAD_MainVersion(), 12);
  EXPECT_EQ(ThisApp->EDM_MainVersion(), 5);
  EXPECT_EQ(ThisApp->EDM_hWnd(), 4711);
}

TEST_F(NamedStateTest, ReadOnlyAndUnknownNamesAreIgnored) {
  ThisApp->Start();
  // The value true would show in the reads below if a name got through; cad_mainversion is there
  // because only its case differs from a settable name.
  for (const char* name : {"AppPath", "EDM_ShutDown", "EDM_NoServer", "CAD_ShutDown",
                           "CAD_NoServer", "cad_mainversion", "CAD_NoExitApp", "Icon"}) {
    AppSetGlobalVar(name, Variant(true));
  }
  EXPECT_EQ(ThisApp->Path(), "C:\\Program Files\\Norvane\\");
  EXPECT_FALSE(ThisApp->EDM_ShutDown());
  EXPECT_FALSE(ThisApp->EDM_NoServer());
  EXPECT_FALSE(ThisApp->CAD_ShutDown());
  EXPECT_FALSE(ThisApp->CAD_NoServer());
  EXPECT_EQ(ThisApp->CAD_MainVersion(), 0);
  EXPECT_FALSE(ThisApp->CAD_NoExitApp());
  for (const char* name : {"apppath", "CAD_NoExitApp", "Icon", "gAppStarted"}) {
    EXPECT_TRUE(AppGetGlobalVar(name).IsEmpty()) << name;
  }
}

TEST_F(NamedStateTest, AValueThatDoesNotConvertFailsTowardsTheCaller) {
  ThisApp->SetCAD_MainVersion(7);
  // The 7 set before makes the order visible: conversion fails before anything is stored, so the
  // old value stands.
  EXPECT_THROW(AppSetGlobalVar("CAD_MainVersion", Variant("seven")),
               platform::automation::RuntimeError);
  EXPECT_EQ(ThisApp->CAD_MainVersion(), 7);
}

TEST_F(NamedStateTest, OnlyTheOneWaySettersRaiseTheFlags) {
  ThisApp->EDM_OnShutDown();
  ThisApp->EDM_OnNoServer();
  ThisApp->CAD_OnShutDown();
  EXPECT_TRUE(ThisApp->EDM_ShutDown());
  EXPECT_TRUE(ThisApp->EDM_NoServer());
  EXPECT_TRUE(ThisApp->CAD_ShutDown());
  // CAD_OnNoServer was not called, and the shutdown call must not raise this flag along with its
  // own.
  EXPECT_FALSE(ThisApp->CAD_NoServer());
}

TEST_F(NamedStateTest, TheStopResetsTheStateForTheNextStart) {
  ThisApp->SetCAD_IsAddInSession(true);
  ThisApp->Start();
  ThisApp->SetUnattendedApp(true);
  ThisApp->SetCAD_MainVersion(17);
  ThisApp->SetEDM_MainVersion(5);
  ThisApp->SetEDM_hWnd(99);
  ThisApp->EDM_OnShutDown();
  ThisApp->CAD_OnShutDown();
  ThisApp->CAD_OnNoServer();
  // These two are plain globals, not reached through ThisApp here, and have to be cleared by the
  // restart as well.
  gAppDebug = true;
  DiagnosticLogMode = 63;
  ThisApp->Finish();
  ThisApp->Start();
  EXPECT_FALSE(ThisApp->UnattendedApp());
  EXPECT_FALSE(ThisApp->CAD_IsAddInSession());  // until the add-in class sets it again
  EXPECT_EQ(ThisApp->CAD_MainVersion(), 0);
  EXPECT_EQ(ThisApp->EDM_MainVersion(), 0);
  EXPECT_EQ(ThisApp->EDM_hWnd(), 0);
  EXPECT_FALSE(ThisApp->EDM_ShutDown());
  EXPECT_FALSE(ThisApp->CAD_ShutDown());
  EXPECT_FALSE(ThisApp->CAD_NoServer());
  EXPECT_FALSE(gAppDebug);
  EXPECT_EQ(DiagnosticLogMode, 0);
  EXPECT_EQ(ThisApp->Path(), "C:\\Program Files\\Norvane\\");
}

TEST_F(NamedStateTest, TheIconComesFromTheConnectionObjectOnEveryRead) {
  EXPECT_EQ(ThisApp->Icon(), "");  // no connection object
  ThisApp->Start();
  connections[0]->icon = "C:\\Norvane\\nrv.ico";
  // The connection object still holds nrv.ico, so a value kept by SetIcon would show up in the
  // next read.
  ThisApp->SetIcon("C:\\Other.ico");  // not kept in the add-in
  EXPECT_EQ(ThisApp->Icon(), "C:\\Norvane\\nrv.ico");
  connections[0]->icon = "C:\\Norvane\\new.ico";
  EXPECT_EQ(ThisApp->Icon(), "C:\\Norvane\\new.ico");
}

}  // namespace
