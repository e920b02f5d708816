// The registry of array names (local to the current procedure, or global)
// and of the objects of the open With blocks.
#pragma once

#include <string>
#include <vector>

class TPelmoraGlb {
 public:
  void addGlobalName(const std::string& name) { m_globalNames.push_back(name); }
  void addLocalName(const std::string& name) { m_localNames.push_back(name); }
  void clearLocalNames() { m_localNames.clear(); }
  // Exact, case-sensitive comparison.
  bool isArrayName(const std::string& name) const;

  void addWithName(const std::string& name) { m_withNames.push_back(name); }
  // The innermost With object, or the empty string.
  std::string getWithName() const;
  // Removes the innermost With object; nothing happens on an empty stack.
  void popWithName();

 private:
  std::vector<std::string> m_localNames;
  std::vector<std::string> m_globalNames;
  std::vector<std::string> m_withNames;
};
