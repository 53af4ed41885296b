#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/private_registry.h"
#include "tests/support/scratch_files.h"
#include "tests/support/stand_in_service.h"

namespace plorvex::fixtures {

// A suite for the engine to find: an install folder, the channel 10-20-30-40, and a web-protection service that holds
// settings, knows a location and carries lock requests out.
class MadeUpInstallation {
 public:
  MadeUpInstallation();

  void WriteRules(const std::string& xml) const;

  // Makes these third-party products, and no others, installed.
  void InstallProducts(const std::vector<int>& productIds);

  PrivateRegistry registry;
  ScratchFolder folder;
  // The service's state, for use between calls.
  std::map<std::string, std::string> settings;
  std::string location = "Norway, Oslo";
  StandInService service;

 private:
  Answer Serve(const std::string& request);

  std::optional<HostFile> productInfo_;
};

// The local date that many days ago, as "2024-2-29".
std::wstring DateDaysAgo(int days);

}  // namespace plorvex::fixtures
