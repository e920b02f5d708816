#include "ProjectBundle.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "AsciiText.h"
#include "SourceMap.h"

namespace {

// How the modules share their names; the only names it leaves on the page
// are PelmoraProject and the project's own.
constexpr std::string_view kHarness = R"(// The project's modules: each standard module's public names are reached
// from the others as bare names and as Module.Name, through globalThis.
var PelmoraProject = (function () {
  "use strict";
  function define(home, name, get, set) {
    try {
      Object.defineProperty(home, name, { get: get, set: set, configurable: true, enumerable: true });
    } catch (e) {
      // A function's own prototype cannot be redefined; the bare name still reaches it.
    }
  }
  // Module.Name: on the module's own public name of the same name when it
  // has one (a Sub Main of module Main), else on an object of its own.
  function homeOf(moduleName, names) {
    if (Object.prototype.hasOwnProperty.call(names, moduleName)) {
      const own = names[moduleName][0]();
      if (own !== null && (typeof own === "object" || typeof own === "function")) return own;
    }
    const home = {};
    define(globalThis, moduleName, function () { return home; }, undefined);
    return home;
  }
  return {
    share: function (moduleName, names) {
      for (const name of Object.keys(names)) define(globalThis, name, names[name][0], names[name][1]);
      const home = homeOf(moduleName, names);
      for (const name of Object.keys(names)) define(home, name, names[name][0], names[name][1]);
    },
    // Reached, a name nothing defines throws; assigned, it becomes a variable.
    notDefined: function (names) {
      for (const name of names) {
        if (name in globalThis) continue;
        define(globalThis, name, function () { return VBA.NotDefined(name); }, function (value) {
          Object.defineProperty(globalThis, name, { value: value, writable: true, configurable: true, enumerable: true });
        });
      }
    },
    failed: function (moduleName, message, names) {
      const fail = function () { return VBA.ConversionFailed(message); };
      const home = {};
      for (const name of names) {
        define(globalThis, name, fail, fail);
        define(home, name, fail, fail);
      }
      if (!(moduleName in globalThis)) define(globalThis, moduleName, function () { return home; }, undefined);
    },
  };
})();
)";

// Words a JavaScript name cannot be; the converter renames such VBA names.
bool isReservedInScript(const std::string& name) {
  static const std::set<std::string> kReserved = {
      "break", "case", "catch", "class", "const", "continue", "debugger", "default", "delete",
      "do", "else", "enum", "export", "extends", "false", "finally", "for", "function", "if",
      "import", "in", "instanceof", "new", "null", "return", "super", "switch", "this", "throw",
      "true", "try", "typeof", "var", "void", "while", "with", "yield", "let", "static",
      "implements", "interface", "package", "private", "protected", "public", "await"};
  return kReserved.contains(name);
}

bool isShared(TPublicNameKind kind) {
  switch (kind) {
    case TPublicNameKind::Sub:
    case TPublicNameKind::Function:
    case TPublicNameKind::Variable:
    case TPublicNameKind::Constant:
    case TPublicNameKind::Enum:
    case TPublicNameKind::EnumMember:
      return true;
    case TPublicNameKind::Property:
    case TPublicNameKind::Type:  // a Type's constructor is assigned to a global name
    case TPublicNameKind::Class:
    case TPublicNameKind::Declare:
      return false;
  }
  return false;
}

class TBundleWriter {
 public:
  TBundleWriter(const std::string& bundleName, const TProjectConversion& project,
                const std::vector<TBundleSource>& sources)
      : m_oProject(project), m_lstSources(sources), m_oMap(bundleName) {}

  std::string write(std::string_view runtimeText);

 private:
  void append(std::string_view text);
  void appendModuleLines(size_t module);
  void writeClasses();
  void writeStubs();
  void writeStandardModule(size_t module);
  void writeStart();
  std::vector<const TPublicName*> publicNamesOf(size_t module) const;
  bool converted(size_t module) const { return !m_oProject.lstModules[module].oError; }

  const TProjectConversion& m_oProject;
  const std::vector<TBundleSource>& m_lstSources;
  TSourceMap m_oMap;
  std::string m_sText;
  size_t m_iLines = 0;  // lines in m_sText
};

std::string TBundleWriter::write(std::string_view runtimeText) {
  for (const TBundleSource& source : m_lstSources) m_oMap.addSource(source.sFileName, source.sText);
  append(runtimeText);
  append(kHarness);
  writeClasses();
  writeStubs();
  for (size_t i = 0; i < m_oProject.lstModules.size(); ++i)
    if (m_oProject.lstModules[i].oKind == TModuleKind::Standard && converted(i))
      writeStandardModule(i);
  writeStart();
  m_sText += m_oMap.comment();
  m_sText += '\n';
  return std::move(m_sText);
}

// Whole lines; a text without a final line end gets one.
void TBundleWriter::append(std::string_view text) {
  if (text.empty()) return;
  m_sText += text;
  if (text.back() != '\n') m_sText += '\n';
  m_iLines += static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  if (text.back() != '\n') ++m_iLines;
}

void TBundleWriter::appendModuleLines(size_t module) {
  const TPelmoraConversion& conversion = m_oProject.lstModules[module].oConversion;
  const int header = m_lstSources[module].iHeaderLines;
  for (size_t i = 0; i < conversion.lstLines.size(); ++i) {
    const int32_t sourceLine = i < conversion.lstSourceLines.size() ? conversion.lstSourceLines[i] : 0;
    if (sourceLine > 0) m_oMap.map(m_iLines, module, sourceLine - 1 + header);
    append(conversion.lstLines[i]);
  }
}

// Classes are defined before any code runs.
void TBundleWriter::writeClasses() {
  for (size_t i = 0; i < m_oProject.lstModules.size(); ++i)
    if (m_oProject.lstModules[i].oKind != TModuleKind::Standard && converted(i))
      appendModuleLines(i);
}

void TBundleWriter::writeStubs() {
  std::set<std::string> seen;
  std::string names;
  const auto add = [&](const std::string& name) {
    if (!seen.insert(TAsciiText::lower(name)).second) return;
    names += (names.empty() ? "" : ", ") + jsonString(name);
  };
  for (const TModuleConversion& module : m_oProject.lstModules) {
    for (const TUndefinedName& name : module.lstUndefined) add(name.sName);
    for (const std::string& name : module.lstDeclared) add(name);
  }
  if (!names.empty()) append("PelmoraProject.notDefined([" + names + "]);");
  for (size_t i = 0; i < m_oProject.lstModules.size(); ++i) {
    if (converted(i)) continue;
    std::string failedNames;
    for (const TPublicName* name : publicNamesOf(i))
      failedNames += (failedNames.empty() ? "" : ", ") + jsonString(name->sName);
    append("PelmoraProject.failed(" + jsonString(m_oProject.lstModules[i].sModuleName) + ", " +
           jsonString(m_lstSources[i].sError) + ", [" + failedNames + "]);");
  }
}

// Its names shared first, so that the other modules reach them whatever
// the order of the modules.
void TBundleWriter::writeStandardModule(size_t module) {
  append("(function () {");
  std::string shared = "PelmoraProject.share(" +
                       jsonString(m_oProject.lstModules[module].sModuleName) + ", {";
  for (const TPublicName* name : publicNamesOf(module)) {
    if (!isShared(name->oKind) || isReservedInScript(name->sName)) continue;
    const std::string& n = name->sName;
    shared += "\n  " + jsonString(n) + ": [function () { return " + n + "; }";
    if (name->oKind == TPublicNameKind::Variable)
      shared += ", function (value) { " + n + " = value; }";
    shared += "],";
  }
  append(shared + "\n});");
  appendModuleLines(module);
  append("})();");
}

void TBundleWriter::writeStart() {
  const std::vector<TPublicName> macros = m_oProject.macros();
  std::string text = "VBA.startProject({\n  macros: {";
  for (const TPublicName& macro : macros) {
    const bool shared = std::count_if(macros.begin(), macros.end(), [&](const TPublicName& other) {
                          return TAsciiText::lower(other.sName) == TAsciiText::lower(macro.sName);
                        }) > 1;
    const std::string& module = m_oProject.lstModules[macro.iModule].sModuleName;
    const std::string key = shared ? module + "." + macro.sName : macro.sName;
    text += "\n    " + jsonString(key) + ": function () { return " + key + "(); },";
  }
  // The map names the lines above only.
  append(text + "\n  },\n  sourceMap: " + m_oMap.json() + "\n});");
}

std::vector<const TPublicName*> TBundleWriter::publicNamesOf(size_t module) const {
  std::vector<const TPublicName*> names;
  for (const TPublicName& name : m_oProject.lstPublicNames)
    if (name.iModule == module) names.push_back(&name);
  return names;
}

}  // namespace

std::string projectBundle(std::string_view runtimeText, const std::string& bundleName,
                          const TProjectConversion& project,
                          const std::vector<TBundleSource>& sources) {
  return TBundleWriter(bundleName, project, sources).write(runtimeText);
}
