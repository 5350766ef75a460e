#pragma once
// The SolidWorks document files under tests/fixtures/sldworks, read for the tests of this folder.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace nrvtest {

inline std::string ReadSldWorksFixture(const std::string& name) {
  const char* root = std::getenv("NRV_TEST_FIXTURES");
  std::ifstream in(std::string(root ? root : "tests/fixtures") + "/sldworks/" + name,
                   std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace nrvtest
