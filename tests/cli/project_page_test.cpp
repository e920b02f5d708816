// The project page: scripts inlined so that no text of theirs ends the
// <script> element early, and a page that loads nothing from elsewhere.
#include <gtest/gtest.h>

#include <string>

#include "ProjectPage.h"

namespace {

// The search resumes one character after each match, so overlapping matches are counted too.
size_t occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(ProjectPage, InlineScriptsCannotCloseTheirElement) {
  // "</script" in any letter case, and "<!--", get their "<" written as the JavaScript escape
  // \x3C. This holds in strings, template literals and comments, and also for "</scripts". The
  // already escaped "<\/script" and the near misses "</scrip", "<!-" and "< /script" are left
  // alone. In "<</script" only the second "<" changes.
  const std::pair<const char*, const char*> kScripts[] = {
      {"", ""},
      {"x = a < b;", "x = a < b;"},
      {R"(s = "</script>";)", R"(s = "\x3C/script>";)"},
      {R"(s = "</SCRIPT >" + '</Script';)", R"(s = "\x3C/SCRIPT >" + '\x3C/Script';)"},
      {R"(re = /<\/script/; t = `</scripts`;)", R"(re = /<\/script/; t = `\x3C/scripts`;)"},
      {R"(s = "<!-- <script>";)", R"(s = "\x3C!-- <script>";)"},
      {"// ends </script", "// ends \\x3C/script"},
      {"s = '</scrip' + '<!-' + '< /script';", "s = '</scrip' + '<!-' + '< /script';"},
      {"<</script", "<\\x3C/script"},
  };
  for (const auto& [script, safe] : kScripts) EXPECT_EQ(inlineScriptText(script), safe) << script;
}

TEST(ProjectPage, HoldsTheBundleWithItsOwnNameAndLoadsNothingFromElsewhere) {
  const std::string bundle = "Debug.Print(\"</script><!--\");\nVBA.startProject({ macros: {} });";
  // The title is HTML-escaped. The bundle is inlined with the same escaping and gets a sourceURL
  // line added. Each library's sourceMappingURL line is dropped, leaving an empty line before
  // "</script>", so no map file is requested.
  const std::string page = projectPage(bundle, "Sales <2024> & \"more\"",
                                       {"var ExcelJS = {}; // </script>\n//# sourceMappingURL=exceljs.min.js.map\n",
                                        "var formulajs = {};\n//# sourceMappingURL=formula.min.js.map"});
  EXPECT_NE(page.find("<title>Sales &lt;2024&gt; &amp; &quot;more&quot;</title>"), std::string::npos);
  EXPECT_NE(page.find("Debug.Print(\"\\x3C/script>\\x3C!--\");\nVBA.startProject({ macros: {} });\n//# sourceURL=project.js\n</script>"),
            std::string::npos);
  EXPECT_NE(page.find("<script>var ExcelJS = {}; // \\x3C/script>\n\n</script>"), std::string::npos);
  EXPECT_NE(page.find("<script>var formulajs = {};\n\n</script>"), std::string::npos);
  // The libraries, the bundle and the page's own script.
  EXPECT_EQ(occurrences(page, "<script>"), 4u);
  EXPECT_EQ(occurrences(page, "</script>"), 4u);
  // The libraries come before the bundle, so the bundle runs after they are defined.
  EXPECT_LT(page.find("var formulajs"), page.find("VBA.startProject"));
  for (const char* remote : {"src=", "href=", "http:", "https:", "url(", "@import", "sourceMappingURL=f", "sourceMappingURL=e"}) {
    EXPECT_EQ(page.find(remote), std::string::npos) << remote;
  }
}

TEST(ProjectPage, WithoutTheLibraryHasTwoScripts) {
  // Here the bundle already ends with a newline, and the sourceURL line follows it with no blank
  // line in between. Above, where it did not end with one, a newline was added.
  const std::string page = projectPage("VBA.startProject({ macros: {} });\n", "p");
  EXPECT_EQ(occurrences(page, "<script>"), 2u);
  EXPECT_NE(page.find("VBA.startProject({ macros: {} });\n//# sourceURL=project.js\n</script>"), std::string::npos);
}

}  // namespace
