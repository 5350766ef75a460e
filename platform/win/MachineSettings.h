#pragma once
// The settings of the simulated machine, kept in the workspace's "machine.ini":
//
//   [Machine]
//   ComputerName=WS-CAD01
//   UserName=mueller
//   WindowsVersion=6.1.7601          major.minor.build
//   ServicePack=Service Pack 1
//   Locale=de-DE                     de-DE or en-US
//   TimeZoneOffsetMinutes=60         minutes to add to UTC for local time
//   WindowsDirectory=C:\Windows      where ini files named without a folder live
//   [Drives]
//   C=drives/C                       a folder of the workspace (or an absolute host folder)
//   D=drives/D, CDROM                optional type: Removable, Fixed, Remote, CDROM, RAMDisk
//   X=\\fileserver\cad               a network drive: the share it is mapped to
//   [Shares]
//   \\fileserver\cad=servers/fileserver/cad   a share of another computer: its folder
//   \\WS-CAD01\DATA=C:\DATA                   a share of this computer: the path it shares
//   [Printers], [Printer <device name>]       the installed printers (PrinterSettings.h)
//
// A mapped drive and its share, and a local share and the path it shares, are one folder.
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/PrinterSettings.h"

namespace platform::win {

// The Windows drive types (GetDriveType).
enum class DriveType : int {
  Unknown = 0,
  NoRootDir = 1,
  Removable = 2,
  Fixed = 3,
  Remote = 4,
  CdRom = 5,
  RamDisk = 6,
};

struct DriveSetting {
  char letter = 'C';       // upper case
  std::string folder;      // workspace folder of a local drive; empty for a network drive
  std::string remoteName;  // "\\server\share" of a network drive; empty for a local drive
  DriveType type = DriveType::Fixed;
};

struct ShareSetting {
  std::string server;     // computer that offers the share
  std::string name;       // share name ("DATA", "C$")
  std::string folder;     // workspace folder of a share of another computer
  std::string localPath;  // Windows path that a share of this computer offers ("C:\DATA")
  std::string remark;
};

struct MachineSettings {
  std::string computerName = "WS-CAD01";
  std::string userName = "cad";
  std::string windowsVersion = "6.1.7601";
  std::string servicePack = "Service Pack 1";
  std::string locale = "de-DE";
  int timeZoneOffsetMinutes = 60;
  std::string windowsDirectory = "C:\\Windows";
  std::vector<DriveSetting> drives;
  std::vector<ShareSetting> shares;
  std::vector<PrinterSetting> printers;  // in the order of their sections
  std::string defaultPrinter;            // device name; empty for none

  // Reads the ini text; keys not given keep the defaults above. Throws std::invalid_argument with
  // a clear message for a setting it cannot use (bad drive letter, unknown locale or drive type,
  // a network drive whose share is not listed, ...).
  static MachineSettings FromIni(std::string_view text);
  std::string ToIni() const;

  const DriveSetting* FindDrive(char letter) const;
  // The share of `server` named `name` (both without regard to case).
  const ShareSetting* FindShare(std::string_view server, std::string_view name) const;
  bool IsThisComputer(std::string_view server) const;
  // Major, minor and build number of the Windows version.
  void VersionNumbers(int& major, int& minor, int& build) const;
};

}  // namespace platform::win
