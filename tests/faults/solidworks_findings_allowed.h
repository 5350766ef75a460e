/*
 * Holds, as constant tables, the deviations that count as the proper outcome of one failed call or
 * disk write; nothing here runs by itself. A row pairs the point that failed with the text of one
 * deviation, and a string before each table gives the reason its rows share. The same save step
 * can stand under up to three kinds of point, a bad answer, an error from the member and a failed
 * disk write, and its rows then carry the same text. The strings and arrays are inline, so the
 * sources that include the header share one copy of them.
 */
#pragma once
// Findings that the rules ask for when SolidWorks or the disk fails one call of the save or the
// property update, by point, as the runs end (tests/faults/expected/NAME.not-held.txt lists them
// the same way). Each table's comment gives the rule.
#include "faults/fault_campaign.h"

namespace nrvtest::faults {

// A point and its finding.
struct RuleFinding {
  // Names the point by its kind, two strings and an ordinal from 0. On the SaveAs4 and Save3 rows
  // the second string is the file for a SolidWorksAnswer and the document type for a
  // SolidWorksMember; on DiskWrite rows the path stands first. The ordinal tells apart points that
  // agree in all the rest: 1011.sldprt and 1013.sldprt are both 0 when named by file, but PartDoc
  // 0 and PartDoc 1 when named by type. It follows the order of the calls, so one more such call
  // earlier in the run moves the later ordinals, and their rows must move along.
  NamedPoint point;
  // The opening words tell which run deviates: "answered success, but" is the run with the fault,
  // "once more without the fault" the run after it. Then come the entries it lacks and those it
  // has beyond the expected ones, parted by semicolons; a list stops after four entries and ends
  // in "..." when there are more. A file saved under a new name appears as its old path in braces,
  // so 1011.sldprt reads {C:\Work\Example\Wheel.sldprt}.sldprt. Runs of blanks are the report's
  // indentation and belong to the text, also where a literal is split inside them.
  const char* finding;
};

namespace solidworks_findings {

using platform::automation::FaultKind;

// A save-as under the new name that fails once (answered false with error bits, raised, or the
// disk full): the save error handler logs it with the silent options (the central error handler
// a raised error), the file stays in the failed-save list and is tried once more after the
// traversal; the report lists it where it ends, among the saved files after the others when the
// retry saved it, else among the files not saved. The save from the menu shows no box for it.
inline constexpr const char* kSaveAsFailedWhy =
    "a failed save-as is only logged (silent options) and retried once; the report lists the file "
    "as saved after the others or among the files not saved";
inline const RuleFinding kSaveAsFailed[] = {
    {{FaultKind::SolidWorksAnswer, "SaveAs4", "C:\\Work\\Example\\1011.sldprt", 0},
     "answered success, but lacks: report SavedAsFiles.txt 0004 C:\\Work\\Example\\Wheel.sldprt; "
     "report SavedAsFiles.txt 0005 ---> "
     "C:\\Work\\Example\\{C:\\Work\\Example\\Wheel.sldprt}.sldprt; report SavedAsFiles.txt 0006    "
     "     Dokumenttyp=1; report SavedAsFiles.txt 0008         Kurzname=Wheel ...; has beyond: "
     "report SavedAsFiles.txt 0004 C:\\Work\\Example\\Carriage.sldasm; report SavedAsFiles.txt "
     "0005 ---> C:\\Work\\Example\\{C:\\Work\\Example\\Carriage.sldasm}.sldasm; report "
     "SavedAsFiles.txt 0006         Dokumenttyp=2; report SavedAsFiles.txt 0008         "
     "Kurzname=Carriage ..."},
    {{FaultKind::SolidWorksAnswer, "SaveAs4", "C:\\Work\\Example\\1012.sldasm", 0},
     "answered success, but lacks: report ReplacedReferences.txt 0002 "
     "[C:\\Work\\Example\\{C:\\Work\\Example\\Carriage.sldasm}.sldasm]; report "
     "ReplacedReferences.txt 0003         C:\\Work\\Example\\Wheel.sldprt; report "
     "ReplacedReferences.txt 0004         ---> "
     "C:\\Work\\Example\\{C:\\Work\\Example\\Wheel.sldprt}.sldprt; report ReplacedReferences.txt "
     "0006         C:\\Work\\Example\\Carriage.sldasm ...; has beyond: report "
     "ReplacedReferences.txt 0002 [C:\\Work\\Example\\{C:\\Work\\Example\\Lift.sldasm}.sldasm]; "
     "report ReplacedReferences.txt 0003         C:\\Work\\Example\\Carriage.sldasm; report "
     "ReplacedReferences.txt 0004         ---> "
     "C:\\Work\\Example\\{C:\\Work\\Example\\Carriage.sldasm}.sldasm; report "
     "ReplacedReferences.txt 0006         C:\\Work\\Example\\Bolt.sldprt ..."},
    {{FaultKind::SolidWorksAnswer, "SaveAs4", "C:\\Work\\Example\\1013.sldprt", 0},
     "answered success, but lacks: report SavedAsFiles.txt 0022 C:\\Work\\Example\\Bolt.sldprt; "
     "report SavedAsFiles.txt 0023 ---> "
     "C:\\Work\\Example\\{C:\\Work\\Example\\Bolt.sldprt}.sldprt; report SavedAsFiles.txt 0024     "
     "    Dokumenttyp=1; report SavedAsFiles.txt 0026         Kurzname=Bolt ...; has beyond: "
     "report SavedAsFiles.txt 0022 C:\\Work\\Example\\Lift.sldasm; report SavedAsFiles.txt 0023 "
     "---> C:\\Work\\Example\\{C:\\Work\\Example\\Lift.sldasm}.sldasm; report SavedAsFiles.txt "
     "0024         Dokumenttyp=2; report SavedAsFiles.txt 0026         Kurzname=Lift ..."},
    {{FaultKind::SolidWorksAnswer, "SaveAs4", "C:\\Work\\Example\\1015.sldasm", 0},
     "answered success, but lacks: report ReplacedReferences.txt 0005 "
     "[C:\\Work\\Example\\{C:\\Work\\Example\\Lift.sldasm}.sldasm]; report ReplacedReferences.txt "
     "0006         C:\\Work\\Example\\Carriage.sldasm; report ReplacedReferences.txt 0007         "
     "---> C:\\Work\\Example\\{C:\\Work\\Example\\Carriage.sldasm}.sldasm; report "
     "ReplacedReferences.txt 0009         C:\\Work\\Example\\Bolt.sldprt ...; has beyond: report "
     "ReplacedReferences.txt 0005 [C:\\Work\\Example\\{C:\\Work\\Example\\Lift.slddrw}.slddrw]; "
     "report ReplacedReferences.txt 0006         C:\\Work\\Example\\Lift.sldasm; report "
     "ReplacedReferences.txt 0007         ---> "
     "C:\\Work\\Example\\{C:\\Work\\Example\\Lift.sldasm}.sldasm; report ReplacedReferences.txt "
     "0009         C:\\Work\\Example\\Carriage.sldasm ..."},
    {{FaultKind::SolidWorksAnswer, "SaveAs4", "C:\\Work\\Example\\1016.slddrw", 0},
     "answered success, but lacks: report SavedAsFiles.txt 0048         Kurzbeschreibung=Lift; "
     "report SavedAsFiles.txt 0053 Ende; has beyond: report SavedAsFiles.txt 0048         "
     "Kurzbeschreibung=; report SavedAsFiles.txt 0053 Nicht gespeicherte Dateien:; report "
     "SavedAsFiles.txt 0054 Diese Dateien konnten nicht gespeichert werden.; report "
     "SavedAsFiles.txt 0055 Ende"},
    {{FaultKind::SolidWorksMember, "SaveAs4", "PartDoc", 0},
     "answered success, but lacks: report SavedAsFiles.txt 0004 C:\\Work\\Example\\Wheel.sldprt; "
     "report SavedAsFiles.txt 0005 ---> "
     "C:\\Work\\Example\\{C:\\Work\\Example\\Wheel.sldprt}.sldprt; report SavedAsFiles.txt 0006    "
     "     Dokumenttyp=1; report SavedAsFiles.txt 0008         Kurzname=Wheel ...; has beyond: "
     "report SavedAsFiles.txt 0004 C:\\Work\\Example\\Carriage.sldasm; report SavedAsFiles.txt "
     "0005 ---> C:\\Work\\Example\\{C:\\Work\\Example\\Carriage.sldasm}.sldasm; report "
     "SavedAsFiles.txt 0006         Dokumenttyp=2; report SavedAsFiles.txt 0008         "
     "Kurzname=Carriage ..."},
    {{FaultKind::SolidWorksMember, "SaveAs4", "AssemblyDoc", 0},
     "answered success, but lacks: report ReplacedReferences.txt 0002 "
     "[C:\\Work\\Example\\{C:\\Work\\Example\\Carriage.sldasm}.sldasm]; report "
     "ReplacedReferences.txt 0003         C:\\Work\\Example\\Wheel.sldprt; report "
     "ReplacedReferences.txt 0004         ---> "
     "C:\\Work\\Example\\{C:\\Work\\Example\\Wheel.sldprt}.sldprt; report ReplacedReferences.txt "
     "0006         C:\\Work\\Example\\Carriage.sldasm ...; has beyond: report "
     "ReplacedReferences.txt 0002 [C:\\Work\\Example\\{C:\\Work\\Example\\Lift.sldasm}.sldasm]; "
     "report ReplacedReferences.txt 0003         C:\\Work\\Example\\Carriage.sldasm; report "
     "ReplacedReferences.txt 0004         ---> "
     "C:\\Work\\Example\\{C:\\Work\\Example\\Carriage.sldasm}.sldasm; report "
     "ReplacedReferences.txt 0006         C:\\Work\\Example\\Bolt.sldprt ..."},
    {{FaultKind::SolidWorksMember, "SaveAs4", "PartDoc", 1},
     "answered success, but lacks: report SavedAsFiles.txt 0022 C:\\Work\\Example\\Bolt.sldprt; "
     "report SavedAsFiles.txt 0023 ---> "
     "C:\\Work\\Example\\{C:\\Work\\Example\\Bolt.sldprt}.sldprt; report SavedAsFiles.txt 0024     "
     "    Dokumenttyp=1; report SavedAsFiles.txt 0026         Kurzname=Bolt ...; has beyond: "
     "report SavedAsFiles.txt 0022 C:\\Work\\Example\\Lift.sldasm; report SavedAsFiles.txt 0023 "
     "---> C:\\Work\\Example\\{C:\\Work\\Example\\Lift.sldasm}.sldasm; report SavedAsFiles.txt "
     "0024         Dokumenttyp=2; report SavedAsFiles.txt 0026         Kurzname=Lift ..."},
    {{FaultKind::SolidWorksMember, "SaveAs4", "AssemblyDoc", 1},
     "answered success, but lacks: report ReplacedReferences.txt 0005 "
     "[C:\\Work\\Example\\{C:\\Work\\Example\\Lift.sldasm}.sldasm]; report ReplacedReferences.txt "
     "0006         C:\\Work\\Example\\Carriage.sldasm; report ReplacedReferences.txt 0007         "
     "---> C:\\Work\\Example\\{C:\\Work\\Example\\Carriage.sldasm}.sldasm; report "
     "ReplacedReferences.txt 0009         C:\\Work\\Example\\Bolt.sldprt ...; has beyond: report "
     "ReplacedReferences.txt 0005 [C:\\Work\\Example\\{C:\\Work\\Example\\Lift.slddrw}.slddrw]; "
     "report ReplacedReferences.txt 0006         C:\\Work\\Example\\Lift.sldasm; report "
     "ReplacedReferences.txt 0007         ---> "
     "C:\\Work\\Example\\{C:\\Work\\Example\\Lift.sldasm}.sldasm; report ReplacedReferences.txt "
     "0009         C:\\Work\\Example\\Carriage.sldasm ..."},
    {{FaultKind::SolidWorksMember, "SaveAs4", "DrawingDoc", 0},
     "answered success, but lacks: report SavedAsFiles.txt 0048         Kurzbeschreibung=Lift; "
     "report SavedAsFiles.txt 0053 Ende; has beyond: report SavedAsFiles.txt 0048         "
     "Kurzbeschreibung=; report SavedAsFiles.txt 0053 Nicht gespeicherte Dateien:; report "
     "SavedAsFiles.txt 0054 Diese Dateien konnten nicht gespeichert werden.; report "
     "SavedAsFiles.txt 0055 Ende"},
    {{FaultKind::DiskWrite, "C:\\Work\\Example\\1011.sldprt", "", 0},
     "answered success, but lacks: report SavedAsFiles.txt 0004 C:\\Work\\Example\\Wheel.sldprt; "
     "report SavedAsFiles.txt 0005 ---> "
     "C:\\Work\\Example\\{C:\\Work\\Example\\Wheel.sldprt}.sldprt; report SavedAsFiles.txt 0006    "
     "     Dokumenttyp=1; report SavedAsFiles.txt 0008         Kurzname=Wheel ...; has beyond: "
     "report SavedAsFiles.txt 0004 C:\\Work\\Example\\Carriage.sldasm; report SavedAsFiles.txt "
     "0005 ---> C:\\Work\\Example\\{C:\\Work\\Example\\Carriage.sldasm}.sldasm; report "
     "SavedAsFiles.txt 0006         Dokumenttyp=2; report SavedAsFiles.txt 0008         "
     "Kurzname=Carriage ..."},
    {{FaultKind::DiskWrite, "C:\\Work\\Example\\1012.sldasm", "", 0},
     "answered success, but lacks: report ReplacedReferences.txt 0002 "
     "[C:\\Work\\Example\\{C:\\Work\\Example\\Carriage.sldasm}.sldasm]; report "
     "ReplacedReferences.txt 0003         C:\\Work\\Example\\Wheel.sldprt; report "
     "ReplacedReferences.txt 0004         ---> "
     "C:\\Work\\Example\\{C:\\Work\\Example\\Wheel.sldprt}.sldprt; report ReplacedReferences.txt "
     "0006         C:\\Work\\Example\\Carriage.sldasm ...; has beyond: report "
     "ReplacedReferences.txt 0002 [C:\\Work\\Example\\{C:\\Work\\Example\\Lift.sldasm}.sldasm]; "
     "report ReplacedReferences.txt 0003         C:\\Work\\Example\\Carriage.sldasm; report "
     "ReplacedReferences.txt 0004         ---> "
     "C:\\Work\\Example\\{C:\\Work\\Example\\Carriage.sldasm}.sldasm; report "
     "ReplacedReferences.txt 0006         C:\\Work\\Example\\Bolt.sldprt ..."},
    {{FaultKind::DiskWrite, "C:\\Work\\Example\\1013.sldprt", "", 0},
     "answered success, but lacks: report SavedAsFiles.txt 0022 C:\\Work\\Example\\Bolt.sldprt; "
     "report SavedAsFiles.txt 0023 ---> "
     "C:\\Work\\Example\\{C:\\Work\\Example\\Bolt.sldprt}.sldprt; report SavedAsFiles.txt 0024     "
     "    Dokumenttyp=1; report SavedAsFiles.txt 0026         Kurzname=Bolt ...; has beyond: "
     "report SavedAsFiles.txt 0022 C:\\Work\\Example\\Lift.sldasm; report SavedAsFiles.txt 0023 "
     "---> C:\\Work\\Example\\{C:\\Work\\Example\\Lift.sldasm}.sldasm; report SavedAsFiles.txt "
     "0024         Dokumenttyp=2; report SavedAsFiles.txt 0026         Kurzname=Lift ..."},
    {{FaultKind::DiskWrite, "C:\\Work\\Example\\1015.sldasm", "", 0},
     "answered success, but lacks: report ReplacedReferences.txt 0005 "
     "[C:\\Work\\Example\\{C:\\Work\\Example\\Lift.sldasm}.sldasm]; report ReplacedReferences.txt "
     "0006         C:\\Work\\Example\\Carriage.sldasm; report ReplacedReferences.txt 0007         "
     "---> C:\\Work\\Example\\{C:\\Work\\Example\\Carriage.sldasm}.sldasm; report "
     "ReplacedReferences.txt 0009         C:\\Work\\Example\\Bolt.sldprt ...; has beyond: report "
     "ReplacedReferences.txt 0005 [C:\\Work\\Example\\{C:\\Work\\Example\\Lift.slddrw}.slddrw]; "
     "report ReplacedReferences.txt 0006         C:\\Work\\Example\\Lift.sldasm; report "
     "ReplacedReferences.txt 0007         ---> "
     "C:\\Work\\Example\\{C:\\Work\\Example\\Lift.sldasm}.sldasm; report ReplacedReferences.txt "
     "0009         C:\\Work\\Example\\Carriage.sldasm ..."},
    {{FaultKind::DiskWrite, "C:\\Work\\Example\\1016.slddrw", "", 0},
     "answered success, but lacks: report SavedAsFiles.txt 0048         Kurzbeschreibung=Lift; "
     "report SavedAsFiles.txt 0053 Ende; has beyond: report SavedAsFiles.txt 0048         "
     "Kurzbeschreibung=; report SavedAsFiles.txt 0053 Nicht gespeicherte Dateien:; report "
     "SavedAsFiles.txt 0054 Diese Dateien konnten nicht gespeichert werden.; report "
     "SavedAsFiles.txt 0055 Ende"},
};

// The ordinary save after a file's save-as (with Norvane's values taken back into it) that
// fails: the save error handler or the central error handler logs it, the file keeps what its
// save-as wrote and the run answers failure. The next save finds the file's record and, the file
// being known, does not save it or write its values again.
inline constexpr const char* kSaveFailedWhy =
    "a failed save after a save-as leaves the file as its save-as wrote it and the run without "
    "success; the next save finds the record and does not write the values again";
// Three files failed in three ways make the nine rows. The DiskWrite rows have ordinal 1 because
// write 0 of the same file is its save-as, which stands in kSaveAsFailed. The texts speak of the
// run after the fault, since the failing run answers failure and so makes no false claim of
// success. Wheel shows what stays behind: its number 4712-012 is still under PARTNO and not under
// Sachnummer, Benennung=Wheel is missing, and the title still begins with Rad. Carriage deviates
// in Benennung and title but in no number, so its rows are shorter.
inline const RuleFinding kSaveFailed[] = {
    {{FaultKind::SolidWorksAnswer, "Save3", "C:\\Work\\Example\\1011.sldprt", 0},
     "once more without the fault, lacks: file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT property Benennung=Wheel; file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT property Sachnummer=4712-012; "
     "file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT title Wheel | Hubwerksteile "
     "| ; has beyond: file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT property "
     "PARTNO=4712-012; file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT title Rad "
     "| Hubwerksteile | Müller"},
    {{FaultKind::SolidWorksAnswer, "Save3", "C:\\Work\\Example\\1012.sldasm", 0},
     "once more without the fault, lacks: file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Carriage.sldasm}.SLDASM property Benennung=Carriage; "
     "file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Carriage.sldasm}.SLDASM title Carriage | Hubwerk "
     "| ; has beyond: file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Carriage.sldasm}.SLDASM title "
     "Laufwagen | Hubwerk | Müller"},
    {{FaultKind::SolidWorksAnswer, "Save3", "C:\\Work\\Example\\1013.sldprt", 0},
     "once more without the fault, lacks: file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Bolt.sldprt}.SLDPRT property Benennung=Bolt; file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Bolt.sldprt}.SLDPRT property Sachnummer=4712-011; "
     "file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Bolt.sldprt}.SLDPRT title Bolt | Hubwerksteile | "
     "; has beyond: file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Bolt.sldprt}.SLDPRT property "
     "PARTNO=4712-011; file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Bolt.sldprt}.SLDPRT title "
     "Bolzen | Hubwerksteile | Müller"},
    {{FaultKind::SolidWorksMember, "Save3", "PartDoc", 0},
     "once more without the fault, lacks: file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT property Benennung=Wheel; file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT property Sachnummer=4712-012; "
     "file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT title Wheel | Hubwerksteile "
     "| ; has beyond: file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT property "
     "PARTNO=4712-012; file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT title Rad "
     "| Hubwerksteile | Müller"},
    {{FaultKind::SolidWorksMember, "Save3", "AssemblyDoc", 0},
     "once more without the fault, lacks: file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Carriage.sldasm}.SLDASM property Benennung=Carriage; "
     "file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Carriage.sldasm}.SLDASM title Carriage | Hubwerk "
     "| ; has beyond: file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Carriage.sldasm}.SLDASM title "
     "Laufwagen | Hubwerk | Müller"},
    {{FaultKind::SolidWorksMember, "Save3", "PartDoc", 1},
     "once more without the fault, lacks: file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Bolt.sldprt}.SLDPRT property Benennung=Bolt; file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Bolt.sldprt}.SLDPRT property Sachnummer=4712-011; "
     "file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Bolt.sldprt}.SLDPRT title Bolt | Hubwerksteile | "
     "; has beyond: file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Bolt.sldprt}.SLDPRT property "
     "PARTNO=4712-011; file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Bolt.sldprt}.SLDPRT title "
     "Bolzen | Hubwerksteile | Müller"},
    {{FaultKind::DiskWrite, "C:\\Work\\Example\\1011.sldprt", "", 1},
     "once more without the fault, lacks: file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT property Benennung=Wheel; file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT property Sachnummer=4712-012; "
     "file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT title Wheel | Hubwerksteile "
     "| ; has beyond: file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT property "
     "PARTNO=4712-012; file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT title Rad "
     "| Hubwerksteile | Müller"},
    {{FaultKind::DiskWrite, "C:\\Work\\Example\\1012.sldasm", "", 1},
     "once more without the fault, lacks: file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Carriage.sldasm}.SLDASM property Benennung=Carriage; "
     "file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Carriage.sldasm}.SLDASM title Carriage | Hubwerk "
     "| ; has beyond: file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Carriage.sldasm}.SLDASM title "
     "Laufwagen | Hubwerk | Müller"},
    {{FaultKind::DiskWrite, "C:\\Work\\Example\\1013.sldprt", "", 1},
     "once more without the fault, lacks: file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Bolt.sldprt}.SLDPRT property Benennung=Bolt; file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Bolt.sldprt}.SLDPRT property Sachnummer=4712-011; "
     "file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Bolt.sldprt}.SLDPRT title Bolt | Hubwerksteile | "
     "; has beyond: file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Bolt.sldprt}.SLDPRT property "
     "PARTNO=4712-011; file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Bolt.sldprt}.SLDPRT title "
     "Bolzen | Hubwerksteile | Müller"},
};

// A custom property that cannot be read, written, added or removed while the save writes
// Norvane's values: the primitive hands the error to the central error handler (its error line
// names the call) and answers false; the writer does not use the primitives' results, the update
// of the document's properties and the save after it do not look at the writer's, so the save
// goes on without that property. The next save finds the file's record and does not write its
// properties again.
inline constexpr const char* kPropertyWriteFailedWhy =
    "a failed property primitive is logged by the central error handler; the writers' results are "
    "not used, and a later save, finding the record, does not write the properties again";
// Nine points stand here twice, once for the run with the fault and once for the run after it,
// because the deviation outlasts the fault; a point needs both rows. The findings show the steps
// for a part: if CustomInfo2 fails, Sachnummer stays empty and PARTNO keeps 4712-012; if
// DeleteCustomInfo2 fails, Sachnummer is right and PARTNO is merely left over. AddCustomInfo3 runs
// twice for a part, for Benennung and then Sachnummer, so Wheel has the PartDoc ordinals 0 and 1
// and Bolt 2 and 3. The assembly Carriage has a single row pair, for Benennung.
inline const RuleFinding kPropertyWriteFailed[] = {
    {{FaultKind::SolidWorksMember, "CustomInfo2", "PartDoc", 0},
     "answered success, but lacks: file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT property Sachnummer=4712-012; "
     "has beyond: file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT property "
     "PARTNO=4712-012; file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT property "
     "Sachnummer="},
    {{FaultKind::SolidWorksMember, "CustomInfo2", "PartDoc", 0},
     "once more without the fault, lacks: file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT property Sachnummer=4712-012; "
     "has beyond: file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT property "
     "PARTNO=4712-012; file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT property "
     "Sachnummer="},
    {{FaultKind::SolidWorksMember, "DeleteCustomInfo2", "PartDoc", 0},
     "answered success, but has beyond: file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT property PARTNO=4712-012"},
    {{FaultKind::SolidWorksMember, "DeleteCustomInfo2", "PartDoc", 0},
     "once more without the fault, has beyond: file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT property PARTNO=4712-012"},
    {{FaultKind::SolidWorksMember, "AddCustomInfo3", "PartDoc", 0},
     "answered success, but lacks: file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT property Benennung=Wheel"},
    {{FaultKind::SolidWorksMember, "AddCustomInfo3", "PartDoc", 0},
     "once more without the fault, lacks: file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT property Benennung=Wheel"},
    {{FaultKind::SolidWorksMember, "AddCustomInfo3", "PartDoc", 1},
     "answered success, but lacks: file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT property Sachnummer=4712-012"},
    {{FaultKind::SolidWorksMember, "AddCustomInfo3", "PartDoc", 1},
     "once more without the fault, lacks: file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT property Sachnummer=4712-012"},
    {{FaultKind::SolidWorksMember, "AddCustomInfo3", "AssemblyDoc", 0},
     "answered success, but lacks: file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Carriage.sldasm}.SLDASM property Benennung=Carriage"},
    {{FaultKind::SolidWorksMember, "AddCustomInfo3", "AssemblyDoc", 0},
     "once more without the fault, lacks: file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Carriage.sldasm}.SLDASM property Benennung=Carriage"},
    {{FaultKind::SolidWorksMember, "CustomInfo2", "PartDoc", 1},
     "answered success, but lacks: file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Bolt.sldprt}.SLDPRT "
     "property Sachnummer=4712-011; has beyond: file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Bolt.sldprt}.SLDPRT property PARTNO=4712-011; file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Bolt.sldprt}.SLDPRT property Sachnummer="},
    {{FaultKind::SolidWorksMember, "CustomInfo2", "PartDoc", 1},
     "once more without the fault, lacks: file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Bolt.sldprt}.SLDPRT property Sachnummer=4712-011; has "
     "beyond: file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Bolt.sldprt}.SLDPRT property "
     "PARTNO=4712-011; file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Bolt.sldprt}.SLDPRT property "
     "Sachnummer="},
    {{FaultKind::SolidWorksMember, "DeleteCustomInfo2", "PartDoc", 1},
     "answered success, but has beyond: file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Bolt.sldprt}.SLDPRT property PARTNO=4712-011"},
    {{FaultKind::SolidWorksMember, "DeleteCustomInfo2", "PartDoc", 1},
     "once more without the fault, has beyond: file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Bolt.sldprt}.SLDPRT property PARTNO=4712-011"},
    {{FaultKind::SolidWorksMember, "AddCustomInfo3", "PartDoc", 2},
     "answered success, but lacks: file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Bolt.sldprt}.SLDPRT "
     "property Benennung=Bolt"},
    {{FaultKind::SolidWorksMember, "AddCustomInfo3", "PartDoc", 2},
     "once more without the fault, lacks: file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Bolt.sldprt}.SLDPRT property Benennung=Bolt"},
    {{FaultKind::SolidWorksMember, "AddCustomInfo3", "PartDoc", 3},
     "answered success, but lacks: file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Bolt.sldprt}.SLDPRT "
     "property Sachnummer=4712-011"},
    {{FaultKind::SolidWorksMember, "AddCustomInfo3", "PartDoc", 3},
     "once more without the fault, lacks: file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Bolt.sldprt}.SLDPRT property Sachnummer=4712-011"},
};

// A reference that SolidWorks cannot replace in a closed file because the file cannot be
// written: SolidWorks answers only false, so the log carries the replacement's failure text but
// no error to name; the report marks the reference with "-X-> ", the run answers failure and the
// reference stays pending for the next run, which replaces it.
inline constexpr const char* kReplacementFailedWhy =
    "SolidWorks answers a replacement it cannot write only false: the failure text is logged, "
    "the report marks it \"-X-> \", the run answers failure and the next run replaces it";
// The ordinals go on counting the writes of the same file within the run: for 1012.sldasm, write 0
// is the save-as, write 1 the save after it and write 2 the replacement of its reference.
// 1015.sldasm has two rows, 3 and 4, in keeping with the two parts replaced in it, Carriage and
// Bolt, as its block in ReplacedReferences.txt lists them. A further save of one of these files
// before the replacements would move its ordinals up. The finding is about the log alone, because
// the run does not claim success and the next one makes the reference good.
inline const RuleFinding kReplacementFailed[] = {
    {{FaultKind::DiskWrite, "C:\\Work\\Example\\1012.sldasm", "", 2},
     "the log does not name the failure"},
    {{FaultKind::DiskWrite, "C:\\Work\\Example\\1015.sldasm", "", 3},
     "the log does not name the failure"},
    {{FaultKind::DiskWrite, "C:\\Work\\Example\\1015.sldasm", "", 4},
     "the log does not name the failure"},
    {{FaultKind::DiskWrite, "C:\\Work\\Example\\1016.slddrw", "", 2},
     "the log does not name the failure"},
};

// A report file that cannot be written: the central error handler logs the error and the
// step ends (the report of the replacements also ends its replacements there).
inline constexpr const char* kReportFileFailedWhy =
    "a report file that cannot be written is logged by the central error handler and the step ends";
inline const RuleFinding kReportFileFailed[] = {
    {{FaultKind::DiskWrite, "C:\\Work\\Example\\ReplacedReferences.txt", "", 0},
     "answered success, but lacks: file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Carriage.sldasm}.SLDASM reference "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT 'Default' via Wheel-1; file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Carriage.sldasm}.SLDASM reference "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Wheel.sldprt}.SLDPRT 'Default' via Wheel-2; file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Lift.sldasm}.SLDASM reference "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Bolt.sldprt}.SLDPRT 'Default' via Bolt-1; file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Lift.sldasm}.SLDASM reference "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Bolt.sldprt}.SLDPRT 'Default' via Bolt-2 ...; has "
     "beyond: file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Carriage.sldasm}.SLDASM reference "
     "C:\\WORK\\EXAMPLE\\WHEEL.SLDPRT 'Default' via Wheel-1; file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Carriage.sldasm}.SLDASM reference "
     "C:\\WORK\\EXAMPLE\\WHEEL.SLDPRT 'Default' via Wheel-2; file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Lift.sldasm}.SLDASM reference "
     "C:\\WORK\\EXAMPLE\\BOLT.SLDPRT 'Default' via Bolt-1; file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Lift.sldasm}.SLDASM reference "
     "C:\\WORK\\EXAMPLE\\BOLT.SLDPRT 'Default' via Bolt-2 ..."},
    {{FaultKind::DiskWrite, "C:\\Work\\Example\\SavedAsFiles.txt", "", 0},
     "answered success, but lacks: report SavedAsFiles.txt 0001 <date> <time>;  Speichern in "
     "NORVANE; report SavedAsFiles.txt 0002 Bericht der in NORVANE gespeicherten Dateien; report "
     "SavedAsFiles.txt 0003 Gespeicherte Dateien:; report SavedAsFiles.txt 0004 "
     "C:\\Work\\Example\\Wheel.sldprt ..."},
};

// The same for the property update (its next run writes the property).
inline constexpr const char* kPropertyJobWriteFailedWhy =
    "a failed property primitive is logged by the central error handler; the writers' results are "
    "not used";
// The rows have no partner for a run after the fault, unlike those in kPropertyWriteFailed, since
// here nothing is left over by then. Ordinals 0 and 1 are the configurations Low and High of
// STAND.SLDASM, in the order their property is added; each fault costs just the one value, so
// after ordinal 0 Low lacks "Gestell niedrig" while High is not named. The point AddCustomInfo3,
// AssemblyDoc, 0 also stands in kPropertyWriteFailed, where it means Carriage in the save. A point
// alone therefore does not identify a row: the job and the finding belong to it.
inline const RuleFinding kPropertyJobWriteFailed[] = {
    {{FaultKind::SolidWorksMember, "AddCustomInfo3", "AssemblyDoc", 0},
     "answered success, but lacks: file C:\\WORK\\EXAMPLE\\STAND.SLDASM configuration Low property "
     "Benennung=Gestell niedrig"},
    {{FaultKind::SolidWorksMember, "AddCustomInfo3", "AssemblyDoc", 1},
     "answered success, but lacks: file C:\\WORK\\EXAMPLE\\STAND.SLDASM configuration High "
     "property Benennung=Gestell extra hoch"},
};

// A document that SolidWorks cannot open: the drawing the save opens for its own save, or the
// start document reopened (and activated) under its new name. The open's error goes to the
// central error handler; the drawing is not saved and the run logs its failure line; without the
// reopened start document the closing steps (the report, the structure) do not run. The next save
// does both.
inline constexpr const char* kOpenFailedWhy =
    "a document that cannot be opened is logged by the central error handler and the save goes on "
    "without it; the next save completes what it left";
inline const RuleFinding kOpenFailed[] = {
    {{FaultKind::SolidWorksMember, "OpenDoc6", "SldWorks", 0},
     "answered success, but lacks: file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Lift.slddrw}.SLDDRW "
     "property PARTNO=4712-000-Z; file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Lift.slddrw}.SLDDRW "
     "reference C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Lift.sldasm}.SLDASM 'Default' via Drawing "
     "View1; file C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Lift.slddrw}.SLDDRW reference "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Lift.sldasm}.SLDASM 'Default' via Drawing View2; file "
     "C:\\WORK\\EXAMPLE\\{C:\\Work\\Example\\Lift.slddrw}.SLDDRW title Hubwerk Zeichnung |  | "
     "Müller ...; has beyond: report ReplacedReferences.txt 0011 Ende; report SavedAsFiles.txt "
     "0043 Ende"},
    {{FaultKind::SolidWorksMember, "OpenDoc6", "SldWorks", 1},
     "answered success, but lacks: record {C:\\Work\\Example\\Carriage.sldasm} structure "
     "{C:\\Work\\Example\\Wheel.sldprt} x 2 'Default'; record {C:\\Work\\Example\\Lift.sldasm} "
     "structure 1005 x 1 'Default'; record {C:\\Work\\Example\\Lift.sldasm} structure "
     "{C:\\Norvane\\Library\\Washer.sldprt} x 1 'Default'; record {C:\\Work\\Example\\Lift.sldasm} "
     "structure {C:\\Work\\Example\\Bolt.sldprt} x 2 'Default' ..."},
    {{FaultKind::SolidWorksMember, "ActivateDoc2", "SldWorks", 1},
     "answered success, but lacks: report SavedAsFiles.txt 0001 <date> <time>;  Speichern in "
     "NORVANE; report SavedAsFiles.txt 0002 Bericht der in NORVANE gespeicherten Dateien; report "
     "SavedAsFiles.txt 0003 Gespeicherte Dateien:; report SavedAsFiles.txt 0004 "
     "C:\\Work\\Example\\Wheel.sldprt ..."},
};

}  // namespace solidworks_findings

}  // namespace nrvtest::faults
